/* Message texts of the sale road's device checks, Ukrainian (1) and English (2). */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fpsubtotaldiffers', 'Сума чека на фіскальному реєстраторі відрізняється від суми до оплати: чек скасовано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fpsubtotaldiffers', 'The receipt sum on the fiscal device differs from the sum to pay: the receipt is cancelled');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalchargeunknown', 'Зв''язок з терміналом обірвався після запиту оплати: картку могло бути списано. Перевірте останній чек термінала, перш ніж платити ще раз');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalchargeunknown', 'The link to the terminal broke after the payment was asked: the card may have been charged. Check the terminal''s last receipt before paying again');

/* What the front says when a line cannot simply be deleted: a dish sent to the kitchen is
   refused in the payment window (its mark in the lines, then "Відмова"), by a user with
   the right to refuse; a user without the right to delete lines is told so. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'orderedlinerefuse', 'Страву вже передано на кухню, тому її не видаляють, а скасовують відмовою: у вікні оплати позначте рядок у стовпці «Відмова» і натисніть «Відмова».')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'orderedlinerefuse', 'The dish was sent to the kitchen already, so it is not deleted but refused: in the payment window mark the line in the "Refuse" column and press "Refuse".')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'orderedlinenoright', 'Страву вже передано на кухню. Скасувати її може лише користувач із правом на відмову (наприклад, адміністратор зали).')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'orderedlinenoright', 'The dish was sent to the kitchen already. Only a user with the right to refuse (the hall''s administrator, for example) can cancel it.')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'nodelrecordright', 'Ви не маєте права видаляти рядки чека.')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'nodelrecordright', 'You have no right to delete the lines of a cheque.')
    matching (LNG_ID, MSG_ID);
commit;

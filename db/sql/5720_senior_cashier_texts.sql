/* Texts of the senior-cashier window, the return by cheque and the shop's supplier
   requests. */
set term ^ ;
execute block as
declare variable K varchar(50);
declare variable T1 varchar(500);
declare variable T2 varchar(500);
begin
    for select K, T1, T2 from (
        select 'checknotpayed' K, 'Чек не оплачено або не надруковано: повернення неможливе' T1, 'The cheque is not paid or was never printed: it cannot be returned' T2 from RDB$DATABASE
        union all select 'errbankreturn', 'Частину, оплачену банківським переказом, тут повернути не можна', 'The part paid by bank transfer cannot be returned here' from RDB$DATABASE
        union all select 'cardsummorethenpayment', 'Сума повернення на картку більша за оплачену через термінал', 'The card refund is more than the terminal took for the cheque' from RDB$DATABASE
        union all select 'wrongreturnpaysum', 'Сума оплат не дорівнює сумі повернення', 'The parts do not add up to the return sum' from RDB$DATABASE
        union all select 'reprintconf', 'Надрукувати копію чека?', 'Print the cheque again?' from RDB$DATABASE
        union all select 'defretcomplcertgrppnull', 'Не вказано папку актів повернення послуг', 'The folder of service return certificates is not set' from RDB$DATABASE
        union all select 'cashnotdef', 'Не вказано папку касових документів', 'The folder of cash documents is not set' from RDB$DATABASE
        union all select 'moneyitemoutnotdef', 'Не вказано статтю видатку грошей', 'The money item of payments out is not set' from RDB$DATABASE
        union all select 'cardnotdef', 'Не вказано папку карткових документів', 'The folder of card documents is not set' from RDB$DATABASE
        union all select 'defpathsupplreqempty', 'Не вказано папку заявок постачальникам', 'The folder of supplier requests is not set' from RDB$DATABASE) into :K, :T1, :T2 do
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :K, :T1) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :K, :T2) matching (LNG_ID, MSG_ID);
    end
end^
set term ; ^
commit;

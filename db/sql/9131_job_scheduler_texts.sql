/* The texts of the job scheduler's database side. */
set term ^ ;
create procedure TMP_9131_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_9131_MSG('wrongfacttype', 'Невідомий вид факту роботи: лише початок (0) або завершення (1)',
    'Unknown kind of work fact: only start (0) or finish (1)');
commit;

drop procedure TMP_9131_MSG;
commit;

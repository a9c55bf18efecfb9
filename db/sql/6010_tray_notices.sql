/* A workstation message its notice was clicked on: the message of this workstation is
   deleted; one for every workstation stays for the others and counts as read. */
set term ^ ;
create procedure DEL_JOR_MESSAGE (ID bigint, WS_ID bigint)
as
begin
    delete from JOR_MESSAGES where ID = :ID and WS_ID = :WS_ID;
    update JOR_MESSAGES set IS_READ = 1 where ID = :ID and WS_ID is null;
end^
set term ; ^
commit;

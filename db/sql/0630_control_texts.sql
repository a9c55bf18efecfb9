/* Interface texts of a control, written for one language: the given one, else the
   user's; USER_ID null stands for no particular user (the report language). Windows
   register the texts of their controls that have none yet, so that a translator can
   translate them: any user of the working role may add a missing text, only an
   administrator may replace one (the texts are what every window shows). The login
   account has no right to it: the windows before login register theirs once a user has
   logged in. */
set term ^ ;
create procedure CONTROL_LOCALIZE_SET (USER_ID bigint, FORM_NAME varchar(100), CONTROL_NAME varchar(100),
    CAPTION varchar(1000), HINT varchar(1000), ITEMS blob sub_type text, LNG_ID integer = null)
as
declare variable L integer;
declare variable A smallint;
begin
    L = LNG_ID;
    if (L is null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :L;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
    begin
        if (not exists(select 1 from LNG_INTERFACE
                        where LNG_ID = :L and FORM_NAME = :FORM_NAME and CONTROL_NAME = :CONTROL_NAME)) then
            insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS)
                values (:L, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS);
        exit;
    end
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS)
        values (:L, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS)
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

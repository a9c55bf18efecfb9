/* What a menu mode shows, in one answer: the main window asks once per mode instead of
   once per menu entry. The answer is the one SP_GET_MENU_ITEM gives entry by entry. */
set term ^ ;

/* Every entry the menu mode shows to the user, by upper-case action name. A single row
   with ACTION_NAME null stands for every entry (an administrator's mode 0, no menu mode
   chosen). No row: the mode shows nothing to this user. */
create procedure SP_GET_MENU_ITEMS (USER_ID bigint, MM_ID bigint)
returns (ACTION_NAME type of column SEC_MENU_ITEMS.ACTION_NAME)
as
declare variable ADM smallint;
begin
    select RESULT from IS_USER_ADMIN(:USER_ID) into :ADM;
    if (ADM = 1 and coalesce(MM_ID, 0) = 0) then
    begin
        ACTION_NAME = null;
        suspend;
        exit;
    end
    if (ADM = 1 or exists(select 1 from SEC_MENU_MODES_GROUPS mg join SEC_MEMBERSHIP m on m.GROUP_ID = mg.GROUP_ID
                           where mg.MENU_MODE_ID = :MM_ID and m.USER_ID = :USER_ID)) then
        for select distinct upper(i.ACTION_NAME) from SEC_MENU_ITEMS i
             where i.MENU_MODE_ID = :MM_ID and i.IS_VISIBLE = 1
              into :ACTION_NAME do
            suspend;
end^

set term ; ^
commit;

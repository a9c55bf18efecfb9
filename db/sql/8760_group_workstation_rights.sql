/* The groups window sets a group's workstations (SEC_GROUPS_WS, which AUTHORISE reads) by
   the workstation's name, administrators only. */

set term ^ ;
/* Every workstation with the group's id where the group holds its right, else Null. */
create procedure SEC_WS_PRIVILEGES_S (IN_GROUP_ID bigint)
returns (GROUP_ID bigint, NAME varchar(250))
as
begin
    for select iif(exists(select 1 from SEC_GROUPS_WS g where g.WS_ID = w.ID and g.GROUP_ID = :IN_GROUP_ID),
                   :IN_GROUP_ID, null), w.NAME
          from SEC_WORKSTATIONS w order by w.NAME
          into :GROUP_ID, :NAME do
        suspend;
end^

/* Grants ('i') or withdraws ('d') the workstations of that name to the group. */
create procedure SEC_WS_PRIVILEGES_U (ACT varchar(1), GROUP_ID bigint, NAME varchar(250))
as
declare variable W bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WS_PRIVILEGES_U');
    if (lower(ACT) not in ('i', 'd')) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(ACT, 'null') || '%]';
    for select ID from SEC_WORKSTATIONS where NAME = :NAME into :W do
    begin
        if (lower(ACT) = 'i') then
            update or insert into SEC_GROUPS_WS (GROUP_ID, WS_ID) values (:GROUP_ID, :W) matching (GROUP_ID, WS_ID);
        else
            delete from SEC_GROUPS_WS where GROUP_ID = :GROUP_ID and WS_ID = :W;
    end
end^

set term ; ^
commit;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSEC_GROUPS', 'tsWorkstations', 'Робочі місця') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSEC_GROUPS', 'tsWorkstations', 'Workstations') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;

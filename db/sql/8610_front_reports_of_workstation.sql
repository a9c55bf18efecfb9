/* The reports a workstation's front offers in its reports window. A workstation with no
   row here offers every report of the window, as before; one with rows offers those. */
create table REP_FRONT (
    WS_ID D_ID not null
        constraint FK_REP_FRONT_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    REP_ID D_ID not null
        constraint FK_REP_FRONT_REP references REP_REPORTS (ID) on update cascade on delete cascade,
    constraint PK_REP_FRONT primary key (WS_ID, REP_ID)
);
commit;

set term ^ ;
/* The front's reports for the user and workstation: those filed for the front reports
   window (form name fFRONT_REPORTS) that the user has not deselected and, when the
   workstation keeps its own list, that are on it. */
create or alter procedure FRONT_REP_SELECT (USER_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select A.REPORT_ID, A.REPORT_NAME from GET_AVALIBLE_REPORTS(:USER_ID, 'fFRONT_REPORTS') A
         where not exists(select 1 from REP_FRONT F where F.WS_ID = :WS_ID)
            or exists(select 1 from REP_FRONT F where F.WS_ID = :WS_ID and F.REP_ID = A.REPORT_ID)
          into :ID, :NAME do
        suspend;
end^
set term ; ^
commit;

update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frRepFront', 'NAME', 'Звіти фронту', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frRepFront', 'NAME', 'Reports of the front', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

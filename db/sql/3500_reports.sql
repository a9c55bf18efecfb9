/* Reports: stored report bodies (UTF-8 text of the report layer) in a tree of groups,
   their names per language, and the texts report scripts ask for. */
create table REP_REPORTS_GRP (
    ID D_ID not null constraint PK_REP_REPORTS_GRP primary key,
    PARENT_ID D_ID constraint FK_REP_REPORTS_GRP_PARENT references REP_REPORTS_GRP (ID) on update cascade,
    NAME D_NAME not null,
    /* The form whose print dialog offers the group's reports ("ft_client" ...). */
    FORM_NAME D_KEY,
    /* 0 an ordinary group; other values mark the groups of template reports. */
    TEMPLATE_TYPE smallint default 0 not null
);
create generator GEN_REP_REPORTS_GRP_ID;
commit;

alter table REP_REPORTS add GRP_ID D_ID
    constraint FK_REP_REPORTS_GRP references REP_REPORTS_GRP (ID) on update cascade;
/* 1 a report delivered with the system. */
alter table REP_REPORTS add IS_SYSTEM smallint default 0 not null;
commit;
create index IDX_REP_REPORTS_NAME on REP_REPORTS computed by (upper(NAME));

/* A report's name as users of one language see it; REP_NAME is the report's NAME,
   compared ignoring case. */
create table LNG_REPORTS (
    REP_NAME varchar(250) not null,
    LNG_ID integer not null constraint FK_LNG_REPORTS_LNG references LNG_LANGUAGES (ID),
    REP_LOCAL_NAME varchar(250),
    IS_TRANSLATED smallint default 0 not null,
    constraint PK_LNG_REPORTS primary key (REP_NAME, LNG_ID)
);
commit;

set term ^;

/* One report: its id, its name (in the user's language when a translation exists) and
   its body. USER_ID and WS_ID null ask without a user or workstation. */
create procedure GET_REPORT (USER_ID bigint, WS_ID bigint, REP_ID bigint)
returns (ID bigint, REP_NAME varchar(250), REP_BODY blob sub_type binary)
as
declare variable LNG integer;
begin
    if (USER_ID is not null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :LNG;
    else
        select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1 into :LNG;
    for select R.ID,
               coalesce((select first 1 L.REP_LOCAL_NAME from LNG_REPORTS L
                          where upper(L.REP_NAME) = upper(R.NAME) and L.LNG_ID = :LNG
                            and L.REP_LOCAL_NAME is not null and L.REP_LOCAL_NAME <> ''), R.NAME),
               R.BODY
          from REP_REPORTS R
         where R.ID = :REP_ID
          into :ID, :REP_NAME, :REP_BODY do
        suspend;
end^

set term ;^
commit;

/* Texts of the report scripts' date and time functions. */
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'januarys', 'січня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'februarys', 'лютого');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'marchs', 'березня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'aprils', 'квітня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'mays', 'травня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'junes', 'червня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'julys', 'липня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'augusts', 'серпня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'septembers', 'вересня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'octobers', 'жовтня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'novembers', 'листопада');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'decembers', 'грудня');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'hour', 'год.');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'minute', 'хв.');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'second', 'сек.');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'januarys', 'January');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'februarys', 'February');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'marchs', 'March');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'aprils', 'April');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'mays', 'May');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'junes', 'June');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'julys', 'July');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'augusts', 'August');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'septembers', 'September');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'octobers', 'October');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'novembers', 'November');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'decembers', 'December');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'hour', 'h');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'minute', 'min');
insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'second', 's');

/* Messages of the report hosts. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emptyreport', 'Звіт порожній');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emptyreport', 'The report is empty');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'repnotfnd', 'Звіт не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'repnotfnd', 'The report was not found');
commit;

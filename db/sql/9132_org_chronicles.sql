/* Contacts with organisations: planned or past conversations of our employees with an
   organisation and one of its contact persons. A contact is open (STATE 0) until its
   follow-up is planned, then done (1). */
create table JOR_ORG_CHRONICS (
    ID D_ID not null constraint PK_JOR_ORG_CHRONICS primary key,
    GRP_ID D_ID,
    ORG_ID D_ID constraint FK_JOR_ORG_CHRONICS_ORG references DIC_ORG (ID) on update cascade on delete set null,
    CONTACT_ID D_ID constraint FK_JOR_ORG_CHRONICS_CONTACT references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    EMPLOYEE_ID D_ID constraint FK_JOR_ORG_CHRONICS_EMPL references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    DATE_TIME timestamp default current_timestamp not null,
    DATE_TIME_TO timestamp,
    STATE smallint default 0 not null check (STATE in (0, 1)),
    PRIORITY_ID smallint default 1 not null check (PRIORITY_ID between 0 and 2),
    MESSAGE_ D_TEXT
);
create generator GEN_JOR_ORG_CHRONICS_ID;
create index IX_JOR_ORG_CHRONICS_DATE on JOR_ORG_CHRONICS (DATE_TIME);
commit;

set term ^ ;

create trigger JOR_ORG_CHRONICS_BI for JOR_ORG_CHRONICS active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_ORG_CHRONICS_ID, 1);
end^

/* A new contact (ID Null: from the generator). */
create procedure Z$JOR_ORG_CHRONICS_SCHEDULER_I (ID bigint, GRP_ID bigint, ORG_ID bigint, CONTACT_ID bigint,
    EMPLOYEE_ID bigint, DATE_TIME timestamp, FINISH_ID timestamp, MESSAGE_ blob sub_type text, STATE_ID smallint,
    PRIORITY_ID smallint)
as
begin
    insert into JOR_ORG_CHRONICS (ID, GRP_ID, ORG_ID, CONTACT_ID, EMPLOYEE_ID, DATE_TIME, DATE_TIME_TO, STATE,
        PRIORITY_ID, MESSAGE_)
    values (coalesce(:ID, gen_id(GEN_JOR_ORG_CHRONICS_ID, 1)), :GRP_ID, :ORG_ID, :CONTACT_ID, :EMPLOYEE_ID,
        coalesce(:DATE_TIME, current_timestamp), :FINISH_ID, coalesce(:STATE_ID, 0), coalesce(:PRIORITY_ID, 1),
        :MESSAGE_);
end^

/* The employees whose contacts may be chosen in the chronicle's filter. */
create procedure Z$JOR_ORG_CHRONICS_SCHED_EMP_S
returns (EMPLOYEE_ID bigint, CODE_NAME varchar(250))
as
begin
    for select distinct E.ID, E.CODE_NAME from DIC_EMPLOYEE E join JOR_ORG_CHRONICS C on C.EMPLOYEE_ID = E.ID
         order by E.CODE_NAME, E.ID
          into :EMPLOYEE_ID, :CODE_NAME do
        suspend;
end^

/* One contact as the chronicle's calendar shows it. */
create procedure Z$JOR_ORG_CHRONICS_SCHEDULER_SR (IN_ID bigint, IN_EMPLOYEE_ID bigint)
returns (ID bigint, DATE_TIME timestamp, FINISH_ timestamp, CAPTION varchar(600), EVENT_TYPE integer,
    LABEL_COLOR integer, OPTIONS integer, ACTUAL_START timestamp, ACTUAL_FINISH timestamp, SYNC_ID_FIELD varchar(100),
    ORG_ID bigint, CONTACT_ID bigint, EMPLOYEE_ID bigint, STATE_ID smallint, PRIORITY_ID smallint, GRP_ID bigint,
    CAPTION_ORG varchar(250), CAPTION_EMPLOYEE varchar(250))
as
begin
    for select C.ID, C.DATE_TIME, coalesce(C.DATE_TIME_TO, dateadd(30 minute to C.DATE_TIME)), C.ORG_ID, C.CONTACT_ID,
               C.EMPLOYEE_ID, C.STATE, C.PRIORITY_ID, C.GRP_ID, O.NAME, P.CODE_NAME
          from JOR_ORG_CHRONICS C
          left join DIC_ORG O on O.ID = C.ORG_ID
          left join DIC_EMPLOYEE P on P.ID = C.CONTACT_ID
         where C.ID = :IN_ID
          into :ID, :DATE_TIME, :FINISH_, :ORG_ID, :CONTACT_ID, :EMPLOYEE_ID, :STATE_ID, :PRIORITY_ID, :GRP_ID,
               :CAPTION_ORG, :CAPTION_EMPLOYEE do
    begin
        CAPTION = coalesce(CAPTION_ORG, '') || iif(CAPTION_EMPLOYEE is null, '', ': ' || CAPTION_EMPLOYEE);
        EVENT_TYPE = 0;
        OPTIONS = 0;
        LABEL_COLOR = iif(STATE_ID = 1, 12632256, null);
        ACTUAL_START = DATE_TIME;
        ACTUAL_FINISH = FINISH_;
        SYNC_ID_FIELD = null;
        suspend;
    end
end^

/* The contacts of the employees of EMPLOYEE_IDS (empty: every employee; the list is read
   as integers only), for the chronicle of employee IN_EMPLOYEE_ID. */
create procedure Z$JOR_ORG_CHRONICS_SCHEDULER_SS (EMPLOYEE_IDS varchar(4000), IN_EMPLOYEE_ID bigint)
returns (ID bigint, DATE_TIME timestamp, FINISH_ timestamp, CAPTION varchar(600), EVENT_TYPE integer,
    LABEL_COLOR integer, OPTIONS integer, ACTUAL_START timestamp, ACTUAL_FINISH timestamp, SYNC_ID_FIELD varchar(100),
    ORG_ID bigint, CONTACT_ID bigint, EMPLOYEE_ID bigint, STATE_ID smallint, PRIORITY_ID smallint, GRP_ID bigint,
    CAPTION_ORG varchar(250), CAPTION_EMPLOYEE varchar(250))
as
declare variable WANTED varchar(4000);
declare variable C_ID bigint;
begin
    if (trim(coalesce(EMPLOYEE_IDS, '')) = '') then
        WANTED = null;
    else
        select IDS from JOR_JOB_ID_LIST(:EMPLOYEE_IDS) into :WANTED;
    for select C.ID from JOR_ORG_CHRONICS C
         where :WANTED is null or position(',' || C.EMPLOYEE_ID || ',' in :WANTED) > 0
         order by C.DATE_TIME, C.ID
          into :C_ID do
    begin
        select ID, DATE_TIME, FINISH_, CAPTION, EVENT_TYPE, LABEL_COLOR, OPTIONS, ACTUAL_START, ACTUAL_FINISH,
               SYNC_ID_FIELD, ORG_ID, CONTACT_ID, EMPLOYEE_ID, STATE_ID, PRIORITY_ID, GRP_ID, CAPTION_ORG,
               CAPTION_EMPLOYEE
          from Z$JOR_ORG_CHRONICS_SCHEDULER_SR(:C_ID, :IN_EMPLOYEE_ID)
          into :ID, :DATE_TIME, :FINISH_, :CAPTION, :EVENT_TYPE, :LABEL_COLOR, :OPTIONS, :ACTUAL_START,
               :ACTUAL_FINISH, :SYNC_ID_FIELD, :ORG_ID, :CONTACT_ID, :EMPLOYEE_ID, :STATE_ID, :PRIORITY_ID, :GRP_ID,
               :CAPTION_ORG, :CAPTION_EMPLOYEE;
        suspend;
    end
end^

set term ; ^
commit;

/* Jobs (work tasks) of the scheduler: a job with its dates, completion and links to other
   jobs, its executors and the facts of who worked on it when. JOR_JOB_SCHEDULER_LINKS is
   the master copy of the links; TASK_LINKS carries the chart's record rebuilt from it. */
create table JOR_JOB_SCHEDULER (
    ID D_ID not null constraint PK_JOR_JOB_SCHEDULER primary key,
    GRP_ID D_ID,
    CREATER_ID D_ID constraint FK_JOR_JOB_SCHEDULER_CREATER references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    PARENT_ID D_ID,
    TYPE_ID integer default 0,
    START_ timestamp,
    FINISH timestamp,
    OPTIONS integer default 0,
    CAPTION varchar(250),
    RECURRENCE_INDEX integer,
    RECURRENCE_INFO D_BLOB,
    RESOURCE_IDS D_BLOB,
    LOCATION varchar(250),
    MESSAGE_ D_TEXT,
    REMINDER_DATE timestamp,
    REMINDER_MINUTES integer,
    STATE integer default 0,
    LABEL_COLOR integer,
    ACTUAL_START timestamp,
    ACTUAL_FINISH timestamp,
    SYNC_ID_FIELD varchar(100),
    TASK_COMPLETE integer default 0 not null check (TASK_COMPLETE between 0 and 100),
    TASK_LINKS D_BLOB,
    TASK_INDEX integer,
    JOB_WEIGHT integer default 0 not null check (JOB_WEIGHT between 0 and 100),
    IS_CHECKED D_FLAG,
    ORG_ID D_ID,
    AF1_ID D_ID,
    AF2_ID D_ID,
    AF3_ID D_ID,
    AF4_ID D_ID
);
create generator GEN_JOR_JOB_SCHEDULER_ID;

/* One dependency of job EVENT_ID on job LINK_ID; RELATION_ID 0 finish-to-start,
   1 start-to-start, 2 finish-to-finish, 3 start-to-finish. Links pointing to a job that is
   deleted stay (the chart leaves them to their owner). */
create table JOR_JOB_SCHEDULER_LINKS (
    EVENT_ID D_ID not null constraint FK_JOR_JOB_LINKS_EVENT references JOR_JOB_SCHEDULER (ID) on update cascade on delete cascade,
    LINK_ID D_ID not null,
    RELATION_ID smallint default 0 not null check (RELATION_ID between 0 and 3),
    constraint PK_JOR_JOB_SCHEDULER_LINKS primary key (EVENT_ID, LINK_ID)
);

/* The executors of a job. */
create table JOR_JOB_EMPLOYEE (
    EVENT_ID D_ID not null constraint FK_JOR_JOB_EMPLOYEE_EVENT references JOR_JOB_SCHEDULER (ID) on update cascade on delete cascade,
    EMPLOYEE_ID D_ID not null constraint FK_JOR_JOB_EMPLOYEE_EMPL references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    constraint PK_JOR_JOB_EMPLOYEE primary key (EVENT_ID, EMPLOYEE_ID)
);

/* One work period of an employee on a job, open while FINISH is Null. */
create table JOR_JOB_CHRONICS_FACT (
    ID D_ID not null constraint PK_JOR_JOB_CHRONICS_FACT primary key,
    EVENT_ID D_ID not null constraint FK_JOR_JOB_FACT_EVENT references JOR_JOB_SCHEDULER (ID) on update cascade on delete cascade,
    EMPLOYEE_ID D_ID not null constraint FK_JOR_JOB_FACT_EMPL references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    START_ timestamp default current_timestamp not null,
    FINISH timestamp,
    MESSAGE_ D_TEXT
);
create generator GEN_JOR_JOB_CHRONICS_FACT_ID;
create index IX_JOR_JOB_FACT_OPEN on JOR_JOB_CHRONICS_FACT (EMPLOYEE_ID, FINISH);
commit;

set term ^ ;

create trigger JOR_JOB_SCHEDULER_BI for JOR_JOB_SCHEDULER active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_JOB_SCHEDULER_ID, 1);
end^

create trigger JOR_JOB_CHRONICS_FACT_BI for JOR_JOB_CHRONICS_FACT active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_JOB_CHRONICS_FACT_ID, 1);
end^

/* The employees whose jobs the given employee may see: the employees at work (not yet
   stopped), the given one always among them. */
create procedure Z$JOR_JOB_SCHEDULER_RES_S (EMPLOYEE_ID bigint)
returns (ID bigint, CODE_NAME varchar(250))
as
begin
    for select E.ID, E.CODE_NAME from DIC_EMPLOYEE E
         where E.ID = :EMPLOYEE_ID or E.DATE_STOP is null or E.DATE_STOP >= current_date
         order by E.CODE_NAME, E.ID
          into :ID, :CODE_NAME do
        suspend;
end^

/* A comma-separated list of employee ids as typed by a client, reduced to the ids it
   names as plain integers, each framed by commas (",5,7,"); any other item is dropped,
   so text in the list never reaches a statement. */
create procedure JOR_JOB_ID_LIST (LIST_ varchar(4000))
returns (IDS varchar(4000))
as
declare variable REST varchar(4000);
declare variable ITEM varchar(4000);
declare variable P integer;
declare variable I integer;
declare variable OK smallint;
begin
    IDS = ',';
    REST = coalesce(LIST_, '');
    while (char_length(REST) > 0) do
    begin
        P = position(',' in REST);
        if (P = 0) then
        begin
            ITEM = trim(REST);
            REST = '';
        end
        else
        begin
            ITEM = trim(substring(REST from 1 for P - 1));
            REST = substring(REST from P + 1);
        end
        OK = iif(char_length(ITEM) between 1 and 18, 1, 0);
        I = 1;
        while (OK = 1 and I <= char_length(ITEM)) do
        begin
            if (substring(ITEM from I for 1) not between '0' and '9') then
                OK = 0;
            I = I + 1;
        end
        if (OK = 1) then
            IDS = IDS || cast(cast(ITEM as bigint) as varchar(20)) || ',';
    end
    suspend;
end^

/* The jobs of the chart for employee ID: the jobs created by or given to the employees of
   FILTER_ (empty: every employee ID may see), always within those ID may see;
   SHOW_COMPLETE 1 leaves out finished jobs, SHOW_CHECKED 1 the checked ones. */
create procedure Z$JOR_JOB_SCHEDULER_S (ID bigint, FILTER_ varchar(4000), SHOW_COMPLETE smallint, SHOW_CHECKED smallint)
returns (R_ID bigint)
as
declare variable ALLOWED varchar(8000);
declare variable WANTED varchar(4000);
declare variable E bigint;
begin
    ALLOWED = ',';
    for select ID from Z$JOR_JOB_SCHEDULER_RES_S(:ID) into :E do
        ALLOWED = ALLOWED || E || ',';
    if (trim(coalesce(FILTER_, '')) = '') then
        WANTED = null;
    else
        select IDS from JOR_JOB_ID_LIST(:FILTER_) into :WANTED;
    for select J.ID from JOR_JOB_SCHEDULER J
         where (coalesce(:SHOW_COMPLETE, 0) = 0 or J.TASK_COMPLETE < 100)
           and (coalesce(:SHOW_CHECKED, 0) = 0 or J.IS_CHECKED = 0)
           and ((position(',' || J.CREATER_ID || ',' in :ALLOWED) > 0
                 and (:WANTED is null or position(',' || J.CREATER_ID || ',' in :WANTED) > 0))
             or exists (select 1 from JOR_JOB_EMPLOYEE JE where JE.EVENT_ID = J.ID
                          and position(',' || JE.EMPLOYEE_ID || ',' in :ALLOWED) > 0
                          and (:WANTED is null or position(',' || JE.EMPLOYEE_ID || ',' in :WANTED) > 0)))
         order by J.START_, J.ID
          into :R_ID do
        suspend;
end^

/* A fact of employee EMPLOYEE_ID on job EVENT_ID: TYPE 0 opens a work period (and marks
   the job's actual start when it has none), 1 closes his open periods on the job. The id
   of the fact row written (the last one closed) is returned; Null when TYPE 1 found no
   open period. */
create procedure Z$JOR_JOB_FACT_I (EVENT_ID bigint, EMPLOYEE_ID bigint, TYPE smallint)
returns (FACT_ID bigint)
as
declare variable F bigint;
begin
    if (TYPE = 0) then
    begin
        FACT_ID = gen_id(GEN_JOR_JOB_CHRONICS_FACT_ID, 1);
        insert into JOR_JOB_CHRONICS_FACT (ID, EVENT_ID, EMPLOYEE_ID, START_)
        values (:FACT_ID, :EVENT_ID, :EMPLOYEE_ID, current_timestamp);
        update JOR_JOB_SCHEDULER set ACTUAL_START = current_timestamp
         where ID = :EVENT_ID and ACTUAL_START is null;
    end
    else if (TYPE = 1) then
    begin
        for select ID from JOR_JOB_CHRONICS_FACT
             where EVENT_ID = :EVENT_ID and EMPLOYEE_ID = :EMPLOYEE_ID and FINISH is null
             order by ID
              into :F do
        begin
            update JOR_JOB_CHRONICS_FACT set FINISH = current_timestamp where ID = :F;
            FACT_ID = F;
        end
        if (FACT_ID is not null) then
            update JOR_JOB_SCHEDULER set ACTUAL_FINISH = current_timestamp where ID = :EVENT_ID;
    end
    else
        exception RAISE$ERROR 'wrongfacttype';
    suspend;
end^

set term ; ^
commit;

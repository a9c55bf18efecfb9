/* Packages sold on the order screen: an entry ticket (a goods that is the goods of a price
   variant of an active fitness pack) becomes a package line of its cheque. The package
   line keeps the moments of entry and exit and the client whose card it is tied to. */
create table JOR_CHECKS_DT_FT_PACK (
    CHECK_DT_ID D_ID not null constraint PK_JOR_CHECKS_DT_FT_PACK primary key
        constraint FK_JOR_CHECKS_DT_FT_PACK_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    PACK_DT_ID bigint,
    CLIENT_ID bigint,
    ENTER_TIME timestamp,
    EXIT_TIME timestamp
);
create index IDX_JOR_CHECKS_DT_FT_PACK_CL on JOR_CHECKS_DT_FT_PACK (CLIENT_ID);
commit;

set term ^ ;

/* A line of a package goods is a package line from the start. */
create trigger JOR_CHECKS_DT_AI_FT_PACK for JOR_CHECKS_DT active after insert position 10
as
declare variable PACK_DT bigint;
begin
    PACK_DT = null;
    select first 1 FPD.ID from DIC_FT_PACK FP, DIC_FT_PACK_DT FPD
     where FP.IS_ACTIVE = 1 and FP.ID = FPD.HD_ID and FPD.GOODS_ID = new.GOODS_ID
     order by FPD.ID
      into :PACK_DT;
    if (PACK_DT is not null) then
        insert into JOR_CHECKS_DT_FT_PACK (CHECK_DT_ID, PACK_DT_ID) values (new.ID, :PACK_DT);
end^

/* Entry (FLAG 0) or exit (FLAG 1) of the package of one line (DT_ID) or of every package
   line of a cheque (CHECK_ID). A package goes sold -> entered -> left, once: an entry
   touches only packages not entered yet, an exit only those inside. Refused lines and
   cheques that may no longer change are left alone. */
create procedure SET_PACK_ENTER (CHECK_ID bigint, DT_ID bigint, FLAG smallint)
as
declare variable HD bigint;
declare variable E varchar(100);
begin
    if (CHECK_ID is null and DT_ID is null) then
        exit;
    HD = CHECK_ID;
    if (HD is null) then
        select HD_ID from JOR_CHECKS_DT where ID = :DT_ID into :HD;
    if (HD is null) then
        exception RAISE$ERROR 'checknotexists';
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD) into :E;
    if (E <> '') then
        exception RAISE$ERROR :E;
    if (FLAG = 0) then
        update JOR_CHECKS_DT_FT_PACK P set P.ENTER_TIME = current_timestamp
         where P.ENTER_TIME is null
           and exists (select 1 from JOR_CHECKS_DT CD where CD.ID = P.CHECK_DT_ID and CD.HD_ID = :HD
                        and CD.REFUSE_TIME is null and (:CHECK_ID is not null or CD.ID = :DT_ID));
    else if (FLAG = 1) then
        update JOR_CHECKS_DT_FT_PACK P set P.EXIT_TIME = current_timestamp
         where P.ENTER_TIME is not null and P.EXIT_TIME is null
           and exists (select 1 from JOR_CHECKS_DT CD where CD.ID = P.CHECK_DT_ID and CD.HD_ID = :HD
                        and CD.REFUSE_TIME is null and (:CHECK_ID is not null or CD.ID = :DT_ID));
    else
        exception RAISE$ERROR 'wrongparams';
end^

/* The open cheques of a client card for the cheque strip (the columns of Z$JOR_CHECKS_S_FF):
   those of the card's client and those holding a package tied to him, of the shift when
   one is given. */
create procedure Z$FRONT_FIND_CHECKS_BY_UID (SHIFTS_ID bigint, UID varchar(50))
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, TABLE_ID bigint, TABLE_NAME varchar(250),
    DESCR varchar(1000), DOC_SUM numeric(18, 4), PREPRINT_CNT integer, PRINT_CNT integer,
    IS_NOT_PREPARED smallint, CLIENT_ID bigint, EMPLOYEE_ID_ bigint, PERS_CNT integer)
as
declare variable CL bigint;
declare variable H bigint;
declare variable S bigint;
begin
    CL = null;
    select first 1 ID from GET_CLIENT_BY_UID(null, null, :UID) into :CL;
    if (CL is null) then
        exit;
    for select C.ID from JOR_CHECKS C
         where C.DOC_STATE = 0 and coalesce(C.IS_BLOCK, 0) = 0
           and (coalesce(:SHIFTS_ID, 0) <= 0 or C.SHIFTS_ID = :SHIFTS_ID)
           and (C.CLIENT_ID = :CL or exists (select 1 from JOR_CHECKS_DT CD, JOR_CHECKS_DT_FT_PACK P
                                              where CD.HD_ID = C.ID and P.CHECK_DT_ID = CD.ID and P.CLIENT_ID = :CL))
         order by C.ID
          into :H do
        for select ID, NUM, DATE_TIME, TABLE_ID, TABLE_NAME, DESCR, DOC_SUM, PREPRINT_CNT, PRINT_CNT,
                   IS_NOT_PREPARED, CLIENT_ID, EMPLOYEE_ID, PERS_CNT, SHIFTS_ID
              from FRONT_CHEQUE_ROW(:H)
              into :ID, :NUM, :DATE_TIME, :TABLE_ID, :TABLE_NAME, :DESCR, :DOC_SUM, :PREPRINT_CNT, :PRINT_CNT,
                   :IS_NOT_PREPARED, :CLIENT_ID, :EMPLOYEE_ID_, :PERS_CNT, :S do
            suspend;
end^

/* The lines of a cheque on the order screen now tell their package and its state. */
alter procedure Z$JOR_CHECKS_DT_S_F (CURR_USER bigint, CURR_WS bigint, IN_HD_ID bigint, P1 integer = 1,
    P2 integer = 1)
returns (ID bigint, HD_ID bigint, NN integer, GOODS_ID bigint, CODE bigint, GOODS_ARTICLE varchar(20),
    GOODS_NAME varchar(250), CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4),
    ROW_SUM numeric(18, 4), SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint, PRICE_GROUP_ID bigint,
    ORDER_TIME timestamp, REFUSE_TIME timestamp, ONLY_INFO_ID bigint, IS_PREPARED smallint, IS_PACKAGE smallint,
    IS_PACKAGE_STARTED smallint, IS_DIVISIBLE smallint, GOOD_ROUND_TO numeric(18, 4), B_TB_ID bigint,
    B_ROUND_TO integer, IS_FROM_RESERV smallint, ADD_EMP_ID bigint, NEED_PRINT_REFUSE smallint,
    REFUSE_REASON_ID bigint, IS_ON_TIMER smallint)
as
begin
    NN = 0;
    for select D.ID, D.HD_ID, D.GOODS_ID, D.PRICE_LIST_ID, G.ARTICLE, G.NAME, D.CNT, D.ORIG_PRICE, D.PRICE, D.SUM_,
               D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.PRICE_GROUP_ID, D.ORDER_TIME, D.REFUSE_TIME,
               D.ONLY_INFO_ID, iif(D.PREPARED_TIME is null, 0, 1), coalesce(G.IS_DIVISIBLE, 0), G.ROUND_TO, D.B_TB_ID,
               D.B_ROUND_TO, coalesce(D.IS_FROM_RESERV, 0), D.ADD_EMP_ID, coalesce(D.NEED_PRINT_REFUSE, 0),
               D.REFUSE_REASON_ID, coalesce(PLG.IS_ON_TIMER, 0)
          from JOR_CHECKS_DT D
          left join DIC_GOODS G on G.ID = D.GOODS_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = D.PRICE_GROUP_ID
         where D.HD_ID = :IN_HD_ID
         order by D.ID
          into :ID, :HD_ID, :GOODS_ID, :CODE, :GOODS_ARTICLE, :GOODS_NAME, :CNT, :ORIGIN_PRICE, :PRICE, :ROW_SUM,
               :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :ORDER_TIME, :REFUSE_TIME, :ONLY_INFO_ID,
               :IS_PREPARED, :IS_DIVISIBLE, :GOOD_ROUND_TO, :B_TB_ID, :B_ROUND_TO, :IS_FROM_RESERV, :ADD_EMP_ID,
               :NEED_PRINT_REFUSE, :REFUSE_REASON_ID, :IS_ON_TIMER do
    begin
        NN = NN + 1;
        /* 1 a package line; started 0 not entered, 1 inside, 2 left. */
        IS_PACKAGE = 0;
        IS_PACKAGE_STARTED = 0;
        select 1, iif(P.ENTER_TIME is null, 0, iif(P.EXIT_TIME is null, 1, 2))
          from JOR_CHECKS_DT_FT_PACK P where P.CHECK_DT_ID = :ID
          into :IS_PACKAGE, :IS_PACKAGE_STARTED;
        suspend;
    end
end^

set term ; ^
commit;

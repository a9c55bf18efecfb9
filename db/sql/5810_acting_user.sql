/* Another user acting on a cashier's session for one step (a shop right he holds and the
   cashier does not). The session row names that user only after he proved himself on
   this very attachment: SYS_AUTHORISE_ACTING_USER checks his name and password (or card
   or PIN) as AUTHORISE_FOR_CHANGE does and records the proof; SYS_SESSION_ACT_AS then
   switches the attachment's own row to him, soon after the proof, or back to the
   session's own user at any time. No account reads or writes the proofs; only these
   procedures do. */
create table SYS_SESSION_ACTING (
    ID bigint not null constraint PK_SYS_SESSION_ACTING primary key,
    OWN_USER_ID bigint not null,
    PROVEN_USER_ID bigint not null,
    PROVEN_AT timestamp default current_timestamp not null
);
commit;
insert into SYS_PRIVATE_OBJECTS values ('SYS_SESSION_ACTING');
commit;

set term ^ ;
/* The rows of the user who confirms, as AUTHORISE_FOR_CHANGE gives them; when there are
   any, the proof for this attachment. The session's own user is the one it had before
   the first proof, so a proof while another user acts never replaces it. */
create procedure SYS_AUTHORISE_ACTING_USER (UNAME varchar(100), UPASS varchar(1000), TYPE_ integer)
returns (USER_ID bigint, EMPLOYEE_ID bigint)
as
declare variable OWN bigint;
declare variable KEPT bigint;
begin
    OWN = null;
    select USER_ID from SYS_SESSIONS where ID = current_connection into :OWN;
    if (coalesce(OWN, 0) = 0) then
        exit;
    KEPT = null;
    /* A proof left by an earlier session on this attachment (a logout came between)
       keeps nothing. */
    select OWN_USER_ID from SYS_SESSION_ACTING
     where ID = current_connection and :OWN in (OWN_USER_ID, PROVEN_USER_ID) into :KEPT;
    for select USER_ID, EMPLOYEE_ID from AUTHORISE_FOR_CHANGE(:UNAME, :UPASS, :TYPE_)
          into :USER_ID, :EMPLOYEE_ID do
    begin
        update or insert into SYS_SESSION_ACTING (ID, OWN_USER_ID, PROVEN_USER_ID, PROVEN_AT)
            values (current_connection, coalesce(:KEPT, :OWN), :USER_ID, current_timestamp) matching (ID);
        suspend;
    end
end^

/* This attachment's session row to USER_ID: the user proven here within the login
   token's lifetime (SEC_LOGIN_POLICY.TOKEN_SECONDS), or the session's own user, which
   ends the acting; only while the row still names one of the two. Anything else is
   refused with "actingrefused". */
create procedure SYS_SESSION_ACT_AS (USER_ID bigint)
as
declare variable OWN bigint;
declare variable PROVEN bigint;
declare variable AT_ timestamp;
declare variable LIFE integer;
begin
    OWN = null;
    select OWN_USER_ID, PROVEN_USER_ID, PROVEN_AT from SYS_SESSION_ACTING where ID = current_connection
      into :OWN, :PROVEN, :AT_;
    if (OWN is null) then
    begin
        /* Nothing to switch back from. */
        if (exists(select 1 from SYS_SESSIONS where ID = current_connection and USER_ID = :USER_ID)) then
            exit;
        exception RAISE$ERROR 'actingrefused';
    end
    /* The proof belongs to the session it was made in: once the row names neither its own
       user nor the proven one (after a logout, or another login on this attachment), it
       switches nobody. */
    if (not exists(select 1 from SYS_SESSIONS where ID = current_connection and USER_ID > 0
                     and USER_ID in (:OWN, :PROVEN))) then
        exception RAISE$ERROR 'actingrefused';
    if (USER_ID = OWN) then
    begin
        update SYS_SESSIONS set USER_ID = :OWN where ID = current_connection;
        delete from SYS_SESSION_ACTING where ID = current_connection;
        exit;
    end
    LIFE = 60;
    select TOKEN_SECONDS from SEC_LOGIN_POLICY where ID = 1 into :LIFE;
    if (USER_ID is distinct from PROVEN or datediff(second from AT_ to current_timestamp) > LIFE) then
        exception RAISE$ERROR 'actingrefused';
    update SYS_SESSIONS set USER_ID = :PROVEN where ID = current_connection;
end^
set term ; ^
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'actingrefused', 'Інший користувач не підтвердив дію на цьому місці')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'actingrefused', 'No other user has confirmed the step on this workstation')
    matching (LNG_ID, MSG_ID);
commit;

/* The windows that open before anyone has logged in: the logins the login dialog offers
   on a workstation, and the interface texts of these windows, which the login account
   only reads (a control without a text is registered after the login, 0630). */
set term ^ ;

/* The logins offered on the workstation of a machine identifier: the users bound to it
   by name (SEC_USERS_WS) who are not blocked and act as a current employee, in login
   order. A workstation nobody is bound to offers none, and its dialog asks for a typed
   login. */
create procedure GET_EMPLOYEE_FOR_WS (HARD_ID varchar(32765) character set octets)
returns (USER_NAME varchar(100), USER_ID bigint)
as
declare variable H varchar(1000);
begin
    H = SYS_SAFE_TEXT(:HARD_ID, 100);
    for select U.LOGIN, U.ID from SEC_WORKSTATIONS W
          join SEC_USERS_WS B on B.WS_ID = W.ID
          join SEC_USERS U on U.ID = B.USER_ID and U.IS_BLOCKED = 0
         where W.HARD_ID = :H and W.IS_ACTIVE = 1
           and exists(select 1 from DIC_EMPLOYEE E
                       where E.USER_ID = U.ID and (E.DATE_STOP is null or E.DATE_STOP > current_timestamp))
         order by U.LOGIN
          into :USER_NAME, :USER_ID do
        suspend;
end^

set term ; ^
commit;

grant execute on procedure GET_EMPLOYEE_FOR_WS to role R_TARVIK_LOGIN;
grant execute on procedure CONTROL_LOCALIZE_GET to role R_TARVIK_LOGIN;
commit;

/* The texts of the login dialog and the identification screen. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'PasswordDlg', 'PasswordDlg', 'Вхід до системи');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'PasswordDlg', 'lLogin', 'Введіть логін:');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'PasswordDlg', 'lPassword', 'Введіть пароль:');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'PasswordDlg', 'OKBtn', 'OK');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'PasswordDlg', 'CancelBtn', 'Скасувати');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fIDENTIFY_FORM', 'sbEnter', 'Вхід за PIN');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fIDENTIFY_FORM', 'fIDENTIFY_FORM', 'Ідентифікація');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'PasswordDlg', 'PasswordDlg', 'Log in');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'PasswordDlg', 'lLogin', 'Enter login:');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'PasswordDlg', 'lPassword', 'Enter password:');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'PasswordDlg', 'OKBtn', 'OK');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'PasswordDlg', 'CancelBtn', 'Cancel');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fIDENTIFY_FORM', 'sbEnter', 'PIN');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fIDENTIFY_FORM', 'fIDENTIFY_FORM', 'Identification');
commit;

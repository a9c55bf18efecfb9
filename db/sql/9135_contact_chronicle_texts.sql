/* The texts of the contact chronicle, the contact editor and the message view. */
set term ^ ;
create procedure TMP_9135_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9135_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9135_MSG('showallcontacts', 'Усі контакти', 'All contacts');
execute procedure TMP_9135_MSG('mycontacts', 'Мої контакти', 'My contacts');
execute procedure TMP_9135_MSG('askafterdragcontact', 'Перенести контакт?', 'Move the contact?');
execute procedure TMP_9135_MSG('askaftersizingcontact', 'Змінити тривалість контакту?', 'Change the length of the contact?');
execute procedure TMP_9135_MSG('emptyorgid', 'Оберіть організацію', 'Choose the organisation');
execute procedure TMP_9135_MSG('priorityhigh', 'Високий', 'High');
execute procedure TMP_9135_MSG('priorityaverage', 'Середній', 'Average');
execute procedure TMP_9135_MSG('prioritylow', 'Низький', 'Low');
execute procedure TMP_9135_MSG('contacttime', 'Час', 'Time');
execute procedure TMP_9135_MSG('contactorg', 'Організація', 'Organisation');
execute procedure TMP_9135_MSG('contactperson', 'Контактна особа', 'Contact person');
execute procedure TMP_9135_MSG('contactemployee', 'Співробітник', 'Employee');
execute procedure TMP_9135_MSG('factstart', 'Початок', 'Start');
execute procedure TMP_9135_MSG('factfinish', 'Кінець', 'Finish');
execute procedure TMP_9135_MSG('contactmessage', 'Повідомлення', 'Message');

execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER', 'fJOR_ORG_CHRONICS_SCHEDULER', 'Планувальник контактів', 'Contact scheduler');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER', 'acAddContact', 'Додати контакт', 'Add contact');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER', 'acEditContact', 'Змінити контакт', 'Edit contact');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER', 'acDelContact', 'Видалити контакт', 'Delete contact');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER', 'acRefresh', 'Оновити', 'Refresh');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'Контакт', 'Contact');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lORG_ID', 'Організація', 'Organisation');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lCONTACT_ID', 'Контактна особа', 'Contact person');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lFINISH_ID', 'Кінець', 'Finish');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lPRIORITY_ID', 'Пріоритет', 'Priority');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lMESSAGE_ID', 'Повідомлення', 'Message');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lNEXT_TIME', 'Наступний контакт', 'Next contact');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'lHistory', 'Інші контакти організації', 'Other contacts of the organisation');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_SCHEDULER_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_MESSAGE_VIEW', 'fJOR_ORG_CHRONICS_MESSAGE_VIEW', 'Повідомлення', 'Message');
execute procedure TMP_9135_TEXT('fJOR_ORG_CHRONICS_MESSAGE_VIEW', 'btCancel', 'Закрити', 'Close');
commit;

drop procedure TMP_9135_MSG;
drop procedure TMP_9135_TEXT;
commit;

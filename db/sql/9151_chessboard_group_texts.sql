/* Texts of the group reservations, deletions and moves of the room chessboard. */
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'btGroup', 'Група', 'Group');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'btGroupOk', 'Зберегти групу', 'Save the group');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'btGroupCancel', 'Скасувати групу', 'Cancel the group');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acAddToGroup', 'Додати до групи', 'Add to the group');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'miMove', 'Переселити', 'Move');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'miDelete', 'Видалити', 'Delete');
execute procedure LNG_MESSAGE_SET('confirmgroupcancel', 'Скасувати групове бронювання? Усі його нові проживання буде видалено.', 'Cancel the group reservation? All of its new stays will be removed.');
execute procedure LNG_MESSAGE_SET('resgrpnotassigned', 'Для робочого місця не вказано папку нових бронювань', 'The workstation has no folder for new reservations');
execute procedure LNG_MESSAGE_SET('notallparams', 'Заповнено не всі потрібні поля', 'Not all required fields are filled in');
execute procedure LNG_MESSAGE_SET('cantdelres', 'Проживання має проведені рахунки: його не можна видалити', 'The stay has posted hotel cheques and cannot be deleted');
execute procedure LNG_MESSAGE_SET('delcomplconfirm', 'З рахунків цього бронювання створено акти виконаних робіт. Видалити проживання разом з актами?', 'Completion certificates were made from the cheques of this reservation. Delete the stay together with them?');
execute procedure LNG_MESSAGE_SET('htdelguestin', 'Гість уже поселений: проживання не можна видалити', 'The guest is in: the stay cannot be deleted');
execute procedure LNG_MESSAGE_SET('inputroomnumber', 'Вкажіть номер', 'Choose the room');
execute procedure LNG_MESSAGE_SET('inputdatetime', 'Вкажіть дату і час', 'Enter the date and time');
commit;

/* Why a login leads nowhere: the user may not use the back office, and the front screen
   of the workstation is not there yet. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nobackallow',
    'Вам не дозволено працювати в бек-офісі, а екран фронту для цього робочого місця ще недоступний. Увійдіть під іншим користувачем.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nobackallow',
    'You may not use the back office, and no front screen is available at this workstation yet. Log in as another user.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'chooseemployee', 'Оберіть працівника');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'chooseemployee', 'Choose the employee');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'changecoltitle', 'Змінити заголовок');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'changecoltitle', 'Change title');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'coltitlehint', 'Подвійний клік змінює заголовок стовпця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'coltitlehint', 'Double-click to change the column title');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nodeleteright', 'Немає прав на видалення даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nodeleteright', 'You may not delete data here');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'rplnoremoteoffset', 'Група робочих місць не має зсуву віддаленої бази');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'rplnoremoteoffset', 'The workstation group has no remote database offset');
/* A delete fails for many reasons (a reference, a lock, a rule); the detail says which. */
update LNG_MESSAGES set MSG_VALUE = 'Не вдалося видалити дані' where LNG_ID = 1 and MSG_ID = 'cantdeletedata';
update LNG_MESSAGES set MSG_VALUE = 'The data could not be deleted' where LNG_ID = 2 and MSG_ID = 'cantdeletedata';
commit;

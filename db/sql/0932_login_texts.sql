/* Why a login leads nowhere: the user may not use the back office, and the front screen
   of the workstation is not there yet. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nobackallow',
    'Вам не дозволено працювати в бек-офісі, а екран фронту для цього робочого місця ще недоступний. Увійдіть під іншим користувачем.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nobackallow',
    'You may not use the back office, and no front screen is available at this workstation yet. Log in as another user.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'chooseemployee', 'Оберіть працівника');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'chooseemployee', 'Choose the employee');
commit;

/* The reception's restaurant cheques on the room: a guest's cheque opened from the stay's
   services goes into the reception's own folder and is closed without money on the
   guest's credit, until the hotel bill takes it with the stay. A new guest may run up
   to 1000.00. */
update CFG_GLOBAL_OPTIONS set CLIENT_START_CREDIT = 1000 where ID = 1;
insert into JOR_CHECKS_GRP (ID, NAME) values (9186, 'Рецепція готелю');
commit;

/* The order screen's two news buttons (the kitchen's prepared lines, the online orders'
   unseen messages) in the users' languages. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btCookOrders', 'Кухня') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btCookOrders', 'Kitchen') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'sbShowZididuChanges', 'Онлайн') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'sbShowZididuChanges', 'Online') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;

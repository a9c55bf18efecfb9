/* Texts of the packages on the order screen. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'aquastartalltimers', 'У чеку кілька пакетів. Застосувати до всіх пакетів чека?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'aquastartalltimers', 'The cheque holds several packages. Apply to all packages of the cheque?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantfindpackcheck', 'Відкритого чека з пакетом цього клієнта не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantfindpackcheck', 'No open cheque holds a package of this client');
commit;

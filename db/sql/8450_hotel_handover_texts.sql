/* Messages of the hand-over of a restaurant cheque to a hotel stay, and the column titles
   of the front's list of occupied rooms. */
execute procedure LNG_MESSAGE_SET('notactivereserv', 'Немає заселеного номера, якому можна передати чек.',
    'No room is occupied by a guest the cheque could be handed to.');
execute procedure LNG_MESSAGE_SET('realymovechecktohotel', 'Передати чек на рахунок гостя готелю?',
    'Hand the cheque over to the hotel guest''s bill?');
execute procedure LNG_MESSAGE_SET('movechecktohotel1', 'Чек № ', 'Cheque No. ');
execute procedure LNG_MESSAGE_SET('movechecktohotel2', ' передано в готель о ', ' handed to the hotel at ');
execute procedure LNG_MESSAGE_SET('deniedmovechecktohotel', 'Немає права передавати чеки в готель.',
    'You have no right to hand cheques over to the hotel.');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'ROOMS_FUND', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'ROOMS_FUND', 'CODE_NAME', 'Гість', 'Guest');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'ROOMS_FUND', 'DATE_TO', 'Виїзд', 'Departure');
commit;

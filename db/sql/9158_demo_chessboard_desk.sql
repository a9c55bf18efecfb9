/* The demo hotel's confirmation of a stay, which the chessboard's desk mails to the guest
   or the payer of a stay: the reservation's number, the guest, the room and the dates of
   each of the line's stays. */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9158, 'Підтвердження проживання', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Підтвердження проживання">
 <dataset name="head">
  <sql>select R.NUM, C.CODE_NAME from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION R on R.ID = DT.HD_ID
left join DIC_CLIENT C on C.ID = DT.CLIENT_ID where DT.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="stays">
  <sql>select F.NAME as ROOM_NAME,
lpad(extract(day from A.DATE_START), 2, ''0'') || ''.'' || lpad(extract(month from A.DATE_START), 2, ''0'') || ''.'' || extract(year from A.DATE_START) as DATE_IN,
lpad(extract(day from A.DATE_STOP), 2, ''0'') || ''.'' || lpad(extract(month from A.DATE_STOP), 2, ''0'') || ''.'' || extract(year from A.DATE_STOP) as DATE_OUT
from JOR_HT_ACCOM A join DIC_ROOMS_FUND F on F.ID = A.ROOM_ID where A.HD_ID = :ID order by A.DATE_START, A.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="80" height="0" left="4" top="2" right="4" bottom="4">
  <band kind="title" height="15">
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">ПІДТВЕРДЖЕННЯ БРОНЮВАННЯ № [head.NUM]</text>
   <text x="0" y="5" width="72" height="4.2">Гість: [head.CODE_NAME]</text>
   <text x="0" y="9.5" width="72" height="4.2">Номер, заїзд, виїзд:</text>
  </band>
  <band kind="data" dataset="stays" height="4.2">
   <text x="0" y="0" width="20" height="4.2">[stays.ROOM_NAME]</text>
   <text x="20" y="0" width="26" height="4.2">[stays.DATE_IN]</text>
   <text x="46" y="0" width="26" height="4.2">[stays.DATE_OUT]</text>
  </band>
 </page>
</report>');
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'REP_SEND_EMAIL', '9158')
    matching (WS_ID, PARAM_NAME);
commit;

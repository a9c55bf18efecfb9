/* Filter folders of the incoming bills: a folder marked IS_FILTER holds no bills of its
   own; its stored filter (INT_FILTER) chooses the bills it shows, a pay state or a due
   date among them. */
alter table JOR_BILL_IN_GRP add IS_FILTER D_FLAG;
commit;

update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from JOR_BILL_IN_GRP order by iif(ID = 0, 0, 1), NAME'
 where FORM_NAME = 'fJOR_BILL_IN' and QUERY_NAME = 'frTree' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, nullif(:PARENT_ID, -1), :NAME, coalesce(:IS_FILTER, 0))'
 where FORM_NAME = 'fJOR_BILL_IN' and QUERY_NAME = 'frTree' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update JOR_BILL_IN_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID'
 where FORM_NAME = 'fJOR_BILL_IN' and QUERY_NAME = 'frTree' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from JOR_BILL_IN_GRP where ID = :ID'
 where FORM_NAME = 'fJOR_BILL_IN' and QUERY_NAME = 'frTree' and SQL_TYPE = 5;
commit;

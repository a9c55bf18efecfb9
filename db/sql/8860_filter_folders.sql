/* Filter folders of the organisations and of the shifts: a folder marked IS_FILTER holds
   no rows of its own; its stored filter (INT_FILTER) chooses the rows it shows. */
alter table DIC_ORG_GRP add IS_FILTER D_FLAG;
alter table JOR_SHIFTS_GRP add IS_FILTER D_FLAG;
commit;

update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from DIC_ORG_GRP order by iif(ID = 0, 0, 1), NAME'
 where FORM_NAME = 'fDIC_ORG' and QUERY_NAME = 'frTree' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'insert into DIC_ORG_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, nullif(:PARENT_ID, -1), :NAME, coalesce(:IS_FILTER, 0))'
 where FORM_NAME = 'fDIC_ORG' and QUERY_NAME = 'frTree' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update DIC_ORG_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID'
 where FORM_NAME = 'fDIC_ORG' and QUERY_NAME = 'frTree' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from DIC_ORG_GRP where ID = :ID'
 where FORM_NAME = 'fDIC_ORG' and QUERY_NAME = 'frTree' and SQL_TYPE = 5;
update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from JOR_SHIFTS_GRP order by iif(ID = 0, 0, 1), NAME'
 where FORM_NAME = 'fJOR_SHIFTS' and QUERY_NAME = 'frTree' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'insert into JOR_SHIFTS_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, nullif(:PARENT_ID, -1), :NAME, coalesce(:IS_FILTER, 0))'
 where FORM_NAME = 'fJOR_SHIFTS' and QUERY_NAME = 'frTree' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update JOR_SHIFTS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID'
 where FORM_NAME = 'fJOR_SHIFTS' and QUERY_NAME = 'frTree' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT = 'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from JOR_SHIFTS_GRP where ID = :ID'
 where FORM_NAME = 'fJOR_SHIFTS' and QUERY_NAME = 'frTree' and SQL_TYPE = 5;
commit;

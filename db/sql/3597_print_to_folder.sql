/* Documents for a printer this computer does not have can go to PDF files in a folder
   instead (the workstation option PRINT_TO_PDF_FOLDER; empty: such documents are not
   printed and the missing printer is named). The demo made by the run command sets it to
   its working folder. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    values ('PRINT_TO_PDF_FOLDER', '', 'Folder of PDF files for printers this computer lacks') matching (NAME);
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'printtopdffolder', 'Документи для принтерів, яких немає на цьому комп''ютері, записуються файлами PDF у теку');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'printtopdffolder', 'Documents for printers this computer does not have are written as PDF files to the folder');
commit;

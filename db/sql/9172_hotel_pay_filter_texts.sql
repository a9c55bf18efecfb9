/* The texts of the pay documents' filter and cash order and of the reservation line's own
   prints (the report chooser and the guest card). */
execute procedure LNG_MESSAGE_SET('htpaydocall', 'Усі', 'All');
execute procedure LNG_MESSAGE_SET('htpaydocin', 'Прихід', 'In');
execute procedure LNG_MESSAGE_SET('htpaydocout', 'Видаток', 'Out');
execute procedure LNG_MESSAGE_SET('htpaydocfrom', 'з', 'from');
execute procedure LNG_MESSAGE_SET('htpaydocto', 'по', 'to');
execute procedure LNG_MESSAGE_SET('htpaydaterange', 'Початок періоду платіжних документів пізніше за його кінець',
    'The pay documents'' period starts after it ends');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miPayPrint', 'Друк касового ордера', 'Print the cash order');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acPrintInfo', 'Друк', 'Print');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPrint', 'Друк', 'Print');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acPrintHotelClientCard', 'Картка гостя', 'Guest card');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPrintHotelClientCard', 'Картка гостя', 'Guest card');
commit;

/* The report chooser the line opens. */
execute procedure LNG_TEXT_SET('fPRINT', 'fPRINT', 'Друк', 'Print');
execute procedure LNG_TEXT_SET('fPRINT', 'btSelect', 'Вибрати звіти', 'Select');
execute procedure LNG_TEXT_SET('fPRINT', 'btPreview', 'Перегляд', 'Preview');
execute procedure LNG_TEXT_SET('fPRINT', 'btPrint', 'Друк', 'Print');
execute procedure LNG_TEXT_SET('fPRINT', 'btDesign', 'Дизайнер', 'Design');
execute procedure LNG_TEXT_SET('fPRINT', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_TEXT_SET('fPRINT', 'acSelect', 'Вибрати звіти', 'Select');
execute procedure LNG_TEXT_SET('fPRINT', 'acPreview', 'Перегляд', 'Preview');
execute procedure LNG_TEXT_SET('fPRINT', 'acPrint', 'Друк', 'Print');
execute procedure LNG_TEXT_SET('fPRINT', 'acDesign', 'Дизайнер', 'Design');
execute procedure LNG_TEXT_SET('fPRINT', 'acSaveToFile', 'Зберегти як...', 'Save as...');
commit;

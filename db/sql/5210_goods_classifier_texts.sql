/* Captions and column titles of the goods parameters, the two classifiers and their
   editors in the goods card, and the texts of the count and discount questions. */
execute procedure LNG_TEXT_SET('fDIC_GOODS_EXPARAMS_LIST', 'fDIC_GOODS_EXPARAMS_LIST', 'Параметри товарів', 'Goods parameters');
execute procedure LNG_TEXT_SET('fDIC_GOODS_CLASSIFIER_DK', 'fDIC_GOODS_CLASSIFIER_DK', 'Класифікатор ДК', 'Goods classifier DK');
execute procedure LNG_TEXT_SET('fDIC_GOODS_UKTZED', 'fDIC_GOODS_UKTZED', 'Коди УКТЗЕД', 'UKTZED codes');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'Параметр товару', 'Goods parameter');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'lPARAM_NAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'lPARAM_CODE', 'Код', 'Code');
execute procedure LNG_TEXT_SET('fDIC_GOODS_ADDITIONAL_PARAM', 'fDIC_GOODS_ADDITIONAL_PARAM', 'Параметр товару', 'Goods parameter');
execute procedure LNG_TEXT_SET('fDIC_GOODS_ADDITIONAL_PARAM', 'lPARAM_ID', 'Параметр', 'Parameter');
execute procedure LNG_TEXT_SET('fDIC_GOODS_ADDITIONAL_PARAM', 'lPARAM_VALUE', 'Значення', 'Value');
execute procedure LNG_TEXT_SET('fDIC_GOODS_ADDITIONAL_PARAM', 'lCLASSIFIER_DK_ID', 'Класифікатор ДК', 'Classifier DK');
execute procedure LNG_TEXT_SET('fDIC_GOODS_CL_DK_H_EDITOR', 'fDIC_GOODS_CL_DK_H_EDITOR', 'Код УКТЗЕД', 'UKTZED code');
execute procedure LNG_TEXT_SET('fDIC_GOODS_CL_DK_H_EDITOR', 'lDateFrom', 'Діє з', 'Date from');
execute procedure LNG_TEXT_SET('fDIC_GOODS_CL_DK_H_EDITOR', 'lCLASSIFIER_UKTZED_ID', 'УКТЗЕД', 'UKTZED');
execute procedure LNG_TEXT_SET('fDIC_GOODS_CL_DK_H_EDITOR', 'lCode', 'Код', 'Code');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EDITOR', 'tsAdditional', 'Додатково', 'Additional');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EDITOR', 'tsTaxService', 'Податкова', 'Tax service');

execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'PARAM_NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'PARAM_CODE', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'IS_SYSTEM', 'Системний', 'System');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 'CODE_N', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_UKTZED', 'frMaster', 'CODE_N', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_UKTZED', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_UKTZED', 'frMaster', 'CODE_N_ID', 'Цифри коду', 'Code digits');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_UKTZED', 'frMaster', 'IS_SYSTEM', 'Системний', 'System');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_NAME', 'Параметр', 'Parameter');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_CODE', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_VALUE', 'Значення', 'Value');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'DATE_TIME', 'Діє з', 'Date from');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'CLASSIFIER_UKTZED_NAME', 'УКТЗЕД', 'UKTZED');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'CODE', 'Код', 'Code');
/* The manual discount's kinds and the count dialogs. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'PercentSale', 'Знижка, %') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'PercentSale', 'Discount, %') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SumSale', 'Знижка сумою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SumSale', 'Discount as a sum') matching (LNG_ID, MSG_ID);
execute procedure LNG_TEXT_SET('fAskCntOrWeight', 'fAskCntOrWeight', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fAskCntOrWeight', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fAskCntOrWeightForMove', 'fAskCntOrWeightForMove', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fAskCntOrWeightForMove', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fAskCntOrWeightForMove', 'lGoodLeavs', 'Залишки товару', 'Goods left');
execute procedure LNG_TEXT_SET('fAskHandSale', 'fAskHandSale', 'Ручна знижка', 'Manual discount');
commit;

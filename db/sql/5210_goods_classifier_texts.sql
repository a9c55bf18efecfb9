/* Captions and column titles of the goods parameters, the two classifiers and their
   editors in the goods card, and the texts of the count and discount questions. */
set term ^ ;
create procedure TMP_CLS_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_CLS_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_CLS_TEXT('fDIC_GOODS_EXPARAMS_LIST', 'fDIC_GOODS_EXPARAMS_LIST', 'Параметри товарів', 'Goods parameters');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_CLASSIFIER_DK', 'fDIC_GOODS_CLASSIFIER_DK', 'Класифікатор ДК', 'Goods classifier DK');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_UKTZED', 'fDIC_GOODS_UKTZED', 'Коди УКТЗЕД', 'UKTZED codes');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'Параметр товару', 'Goods parameter');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'lPARAM_NAME', 'Назва', 'Name');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_EXPARAMS_LIST_EDITOR', 'lPARAM_CODE', 'Код', 'Code');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_ADDITIONAL_PARAM', 'fDIC_GOODS_ADDITIONAL_PARAM', 'Параметр товару', 'Goods parameter');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_ADDITIONAL_PARAM', 'lPARAM_ID', 'Параметр', 'Parameter');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_ADDITIONAL_PARAM', 'lPARAM_VALUE', 'Значення', 'Value');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_ADDITIONAL_PARAM', 'lCLASSIFIER_DK_ID', 'Класифікатор ДК', 'Classifier DK');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_CL_DK_H_EDITOR', 'fDIC_GOODS_CL_DK_H_EDITOR', 'Код УКТЗЕД', 'UKTZED code');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_CL_DK_H_EDITOR', 'lDateFrom', 'Діє з', 'Date from');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_CL_DK_H_EDITOR', 'lCLASSIFIER_UKTZED_ID', 'УКТЗЕД', 'UKTZED');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_CL_DK_H_EDITOR', 'lCode', 'Код', 'Code');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_EDITOR', 'tsAdditional', 'Додатково', 'Additional');
execute procedure TMP_CLS_TEXT('fDIC_GOODS_EDITOR', 'tsTaxService', 'Податкова', 'Tax service');

execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'PARAM_NAME', 'Назва', 'Name');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'PARAM_CODE', 'Код', 'Code');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 'IS_SYSTEM', 'Системний', 'System');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 'CODE_N', 'Код', 'Code');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_UKTZED', 'frMaster', 'CODE_N', 'Код', 'Code');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_UKTZED', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_UKTZED', 'frMaster', 'CODE_N_ID', 'Цифри коду', 'Code digits');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_UKTZED', 'frMaster', 'IS_SYSTEM', 'Системний', 'System');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_NAME', 'Параметр', 'Parameter');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_CODE', 'Код', 'Code');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frAdditionalParams', 'PARAM_VALUE', 'Значення', 'Value');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'DATE_TIME', 'Діє з', 'Date from');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'CLASSIFIER_UKTZED_NAME', 'УКТЗЕД', 'UKTZED');
execute procedure TMP_CLS_COLUMN('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 'CODE', 'Код', 'Code');
/* The manual discount's kinds and the count dialogs. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'PercentSale', 'Знижка, %') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'PercentSale', 'Discount, %') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SumSale', 'Знижка сумою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SumSale', 'Discount as a sum') matching (LNG_ID, MSG_ID);
execute procedure TMP_CLS_TEXT('fAskCntOrWeight', 'fAskCntOrWeight', 'Кількість', 'Count');
execute procedure TMP_CLS_TEXT('fAskCntOrWeight', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_CLS_TEXT('fAskCntOrWeightForMove', 'fAskCntOrWeightForMove', 'Кількість', 'Count');
execute procedure TMP_CLS_TEXT('fAskCntOrWeightForMove', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_CLS_TEXT('fAskCntOrWeightForMove', 'lGoodLeavs', 'Залишки товару', 'Goods left');
execute procedure TMP_CLS_TEXT('fAskHandSale', 'fAskHandSale', 'Ручна знижка', 'Manual discount');
commit;
drop procedure TMP_CLS_TEXT;
drop procedure TMP_CLS_COLUMN;
commit;

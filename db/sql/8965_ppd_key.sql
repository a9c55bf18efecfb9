/* The PPD exchange's key: generated, 16 random hexadecimal digits, the first time an
   exchange asks for it while none is set; a key set stays as it is. */
set term ^ ;
create procedure GLOBAL_PPD_KEY_ENSURE
returns (KEY_TEXT varchar(16))
as
begin
    update CFG_GLOBAL_OPTIONS set PPD_KEY_TEXT = TARVIK_RANDOM_HEX(8)
     where ID = 1 and coalesce(PPD_KEY_TEXT, '') = '';
    KEY_TEXT = null;
    select PPD_KEY_TEXT from CFG_GLOBAL_OPTIONS where ID = 1 into :KEY_TEXT;
    suspend;
end^
set term ; ^
commit;

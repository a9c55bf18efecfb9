set term ^ ;
create procedure P as begin exit; end^
set term ; ^
commit work;

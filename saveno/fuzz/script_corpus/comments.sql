-- it's
update "A""B" set X = 'y' /* 'z' */ where ID = '1' and D = _UTF8'x'
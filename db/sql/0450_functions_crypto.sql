/* Password hashing of our UDR module (db/udr): PBKDF2-HMAC-SHA256, random salts and the
   MD5 form in which codes typed at an identification screen are compared. */
create function TARVIK_PBKDF2 (TEXT varchar(1000) character set utf8, SALT varchar(128) character set ascii,
    ITERATIONS integer)
returns varchar(64) character set ascii
external name 'tarvik_crypto!tarvik_pbkdf2' engine udr;

create function TARVIK_RANDOM_HEX (BYTES integer)
returns varchar(128) character set ascii
external name 'tarvik_crypto!tarvik_random_hex' engine udr;

create function TARVIK_MD5_HEX (TEXT varchar(1000) character set utf8)
returns varchar(32) character set ascii
external name 'tarvik_crypto!tarvik_md5_hex' engine udr;
commit;

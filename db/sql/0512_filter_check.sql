/* Filter texts of the list procedures. The frames build a filter as conditions on the
   list's own columns with every value written as a literal (numbers as they stand, text
   quoted with inner quotes doubled). A procedure that puts such a text into its dynamic
   SQL first lets SYS_CHECK_FILTER read it: columns of its table, literals, comparison
   operators, AND/OR/NOT, IN, IS [NOT] NULL, LIKE, BETWEEN, CONTAINING, STARTING [WITH],
   UPPER (the typed-text search of the lookups compares upper(column) with upper(text)),
   commas and brackets; a column may carry a table alias. Anything else (another
   statement, a sub-select, a function, a comment, a parameter) is refused. */
set term ^ ;

create procedure SYS_CHECK_FILTER (FILTER_ varchar(4000), TABLE_NAME varchar(63))
returns (OK smallint)
as
declare variable N integer;
declare variable I integer = 1;
declare variable J integer;
declare variable C char(1);
declare variable W varchar(4000);
declare variable DEPTH integer = 0;
declare variable BAD smallint = 0;
begin
    N = char_length(coalesce(FILTER_, ''));
    while (I <= N and BAD = 0) do
    begin
        C = substring(FILTER_ from I for 1);
        J = I + 1;
        if (C = '''') then
        begin
            /* A text literal; a doubled quote stays inside it. */
            while (J <= N and (substring(FILTER_ from J for 1) <> '''' or substring(FILTER_ from J + 1 for 1) = '''')) do
                J = J + iif(substring(FILTER_ from J for 1) = '''', 2, 1);
            BAD = iif(J > N, 1, 0);
            J = J + 1;
        end
        else if (C similar to '[0-9]' or (C in ('-', '.') and substring(FILTER_ from J for 1) similar to '[0-9]')) then
        begin
            while (J <= N and substring(FILTER_ from J for 1) similar to '[0-9.]') do
                J = J + 1;
        end
        else if (C similar to '[A-Za-z_]') then
        begin
            while (J <= N and substring(FILTER_ from J for 1) similar to '[A-Za-z0-9_$]') do
                J = J + 1;
            W = upper(substring(FILTER_ from I for J - I));
            /* A name followed by a dot is a table alias: the column follows. */
            if (substring(FILTER_ from J for 1) = '.') then
                J = J + 1;
            else if (not (W in ('AND', 'OR', 'NOT', 'IN', 'IS', 'NULL', 'LIKE', 'BETWEEN', 'CONTAINING', 'STARTING', 'WITH',
                                'UPPER')
                          or exists(select 1 from RDB$RELATION_FIELDS
                                     where RDB$RELATION_NAME = upper(:TABLE_NAME) and trim(RDB$FIELD_NAME) = :W))) then
                BAD = 1;
        end
        else if (C = '(') then
            DEPTH = DEPTH + 1;
        else if (C = ')') then
        begin
            DEPTH = DEPTH - 1;
            BAD = iif(DEPTH < 0, 1, 0);
        end
        else if (C = '!') then
            BAD = iif(substring(FILTER_ from J for 1) = '=', 0, 1);
        else if (not (C in (' ', ',', '=', '<', '>', ascii_char(9), ascii_char(10), ascii_char(13)))) then
            BAD = 1;
        I = J;
    end
    OK = iif(BAD = 0 and DEPTH = 0, 1, 0);
    suspend;
end^

set term ; ^
commit;

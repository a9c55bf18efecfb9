/* open comment; select 1 from R;
'unclosed ; text

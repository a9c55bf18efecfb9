insert into T values ('a;b'); -- c;
select "x;" from R;

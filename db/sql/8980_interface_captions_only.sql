/* The interface texts are the captions of a window's controls. A label that shows data
   (named lDB<Field>, l<Name>Val or l<Name>Value, also ending in "_NTR"; the clock and the
   cheque's times on the order screen) has none: a text stored for one of them is the value
   it showed when its window was first opened, put back over the real value at every later
   opening. Such rows are removed; the program stores them no more. */
delete from LNG_INTERFACE
 where CONTROL_NAME similar to 'lDB[A-Z0-9\_]%' escape '\'
    or CONTROL_NAME similar to 'l_+Val(ue)?(\_NTR)?' escape '\'
    or (FORM_NAME = 'fFRONT' and CONTROL_NAME in ('lTime', 'lDateTimeCreateCheck', 'lDateTimeExistenceTime'));
commit;

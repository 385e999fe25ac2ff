DROP TABLE [alltypes];
CREATE TABLE [alltypes] (
 [ID] LONG,  [t_tiny] SHORT,  [t_tiny_u] BYTE,  [t_small] SHORT,  [t_int_u] DECIMAL(10,0),  [t_big] DECIMAL(19,0),  [t_big_u] DECIMAL(20,0),  [t_float] SINGLE,  [t_double] DOUBLE,  [t_money] CURRENCY,  [t_dec] DECIMAL(10,2),  [t_dec_unknown] DECIMAL(8,2),  [t_char] TEXT(10),  [t_wvarchar] TEXT(50),  [t_text] MEMO,  [t_long] MEMO,  [t_date] DATETIME,  [t_time] DATETIME,  [t_datetime] DATETIME,  [t_olddate] DATETIME,  [t_bit] YESNO,  [t_binary] BINARY(8),  [t_varbinary] BINARY(16),  [t_blob] LONGBINARY,  [t_guid] GUID, 
PRIMARY KEY ([ID])
);


$sql = "update AllTypes set ID = '$id', t_tiny = '$t_tiny', t_tiny_u = '$t_tiny_u', t_small = '$t_small', t_int_u = '$t_int_u', t_big = '$t_big', t_big_u = '$t_big_u', t_float = '$t_float', t_double = '$t_double', t_money = '$t_money', t_dec = '$t_dec', t_dec_unknown = '$t_dec_unknown', t_char = '$t_char', t_wvarchar = '$t_wvarchar', t_text = '$t_text', t_long = '$t_long', t_date = '$t_date', t_time = '$t_time', t_datetime = '$t_datetime', t_olddate = '$t_olddate', t_bit = '$t_bit', t_binary = '$t_binary', t_varbinary = '$t_varbinary', t_blob = '$t_blob', t_guid = '$t_guid'  where ID='$id' and t_text='$t_text'";


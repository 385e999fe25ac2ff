IF OBJECT_ID(N'alltypes', N'U') IS NOT NULL DROP TABLE [alltypes];
CREATE TABLE [alltypes] (
 [ID] int,  [t_tiny] smallint,  [t_tiny_u] tinyint,  [t_small] smallint,  [t_int_u] bigint,  [t_big] bigint,  [t_big_u] decimal(20,0),  [t_float] real,  [t_double] float,  [t_money] money,  [t_dec] decimal(10,2),  [t_dec_unknown] decimal(8,2),  [t_char]  [varchar] (10),  [t_wvarchar]  [varchar] (50),  [t_text] varchar(max),  [t_long] nvarchar(max),  [t_date] date,  [t_time] time,  [t_datetime] datetime2,  [t_olddate] datetime2,  [t_bit] bit,  [t_binary] binary(8),  [t_varbinary] varbinary(16),  [t_blob] varbinary(max),  [t_guid] uniqueidentifier, 
PRIMARY KEY ([ID])
);


$sql = "update AllTypes set ID = '$id', t_tiny = '$t_tiny', t_tiny_u = '$t_tiny_u', t_small = '$t_small', t_int_u = '$t_int_u', t_big = '$t_big', t_big_u = '$t_big_u', t_float = '$t_float', t_double = '$t_double', t_money = '$t_money', t_dec = '$t_dec', t_dec_unknown = '$t_dec_unknown', t_char = '$t_char', t_wvarchar = '$t_wvarchar', t_text = '$t_text', t_long = '$t_long', t_date = '$t_date', t_time = '$t_time', t_datetime = '$t_datetime', t_olddate = '$t_olddate', t_bit = '$t_bit', t_binary = '$t_binary', t_varbinary = '$t_varbinary', t_blob = '$t_blob', t_guid = '$t_guid'  where ID='$id' and t_text='$t_text'";


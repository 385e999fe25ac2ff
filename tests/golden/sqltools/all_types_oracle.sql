BEGIN EXECUTE IMMEDIATE 'DROP TABLE "alltypes"'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; END IF; END;
/
CREATE TABLE "alltypes" (
 "ID" NUMBER(10),  "t_tiny" NUMBER(3),  "t_tiny_u" NUMBER(3),  "t_small" NUMBER(5),  "t_int_u" NUMBER(10),  "t_big" NUMBER(19),  "t_big_u" NUMBER(20),  "t_float" BINARY_FLOAT,  "t_double" BINARY_DOUBLE,  "t_money" NUMBER(19,4),  "t_dec" NUMBER(10,2),  "t_dec_unknown" NUMBER(8,2),  "t_char" VARCHAR2(10),  "t_wvarchar" VARCHAR2(50),  "t_text" CLOB,  "t_long" CLOB,  "t_date" DATE,  "t_time" DATE,  "t_datetime" TIMESTAMP,  "t_olddate" DATE,  "t_bit" NUMBER(1),  "t_binary" RAW(8),  "t_varbinary" RAW(16),  "t_blob" BLOB,  "t_guid" RAW(16), 
PRIMARY KEY ("ID")
);


$sql = "update AllTypes set ID = '$id', t_tiny = '$t_tiny', t_tiny_u = '$t_tiny_u', t_small = '$t_small', t_int_u = '$t_int_u', t_big = '$t_big', t_big_u = '$t_big_u', t_float = '$t_float', t_double = '$t_double', t_money = '$t_money', t_dec = '$t_dec', t_dec_unknown = '$t_dec_unknown', t_char = '$t_char', t_wvarchar = '$t_wvarchar', t_text = '$t_text', t_long = '$t_long', t_date = '$t_date', t_time = '$t_time', t_datetime = '$t_datetime', t_olddate = '$t_olddate', t_bit = '$t_bit', t_binary = '$t_binary', t_varbinary = '$t_varbinary', t_blob = '$t_blob', t_guid = '$t_guid'  where ID='$id' and t_text='$t_text'";


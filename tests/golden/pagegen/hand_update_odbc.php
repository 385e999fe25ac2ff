<?php /* UPDATE page: หน้า {selectdb} */
$id = str_replace("'", "''", $_POST["id"]);
$name = str_replace("'", "''", $_POST["Name"]);
$price = str_replace("'", "''", $_POST["Price"]);
$note = str_replace("'", "''", $_POST["Note"]);
$colour = str_replace("'", "''", $_POST["Colour"]);
$cat_id = str_replace("'", "''", $_POST["cat_id"]);
$yes = str_replace("'", "''", $_POST["Yes"]);
$paid = str_replace("'", "''", $_POST["Paid"]);
$pin = str_replace("'", "''", $_POST["Pin"]);
$photo = $_FILES["Photo"];
$stamp = str_replace("'", "''", $_POST["Stamp"]);

$picup = basename($_FILES["Photo"]["name"]);
// checked
$sql = "UPDATE product SET id='$id',Name='$name',Price='$price',Note='$note',Colour='$colour',cat_id='$cat_id',Yes='$yes',Paid='$paid',Pin='$pin' WHERE  id = '".str_replace("'", "''", $_GET['id'])."'";
$recordset = odbc_exec($conn, $sql);
move_uploaded_file($_FILES["Photo"]["tmp_name"], "images/$picup");
// moved
?>
<form onsubmit="return checkForm(this)" enctype="multipart/form-data">
<?php 
$q = "$sql = "SELECT * FROM product ";
";
$recordset = odbc_exec($conn, $sql);
?>
{tableform}
<table>
<tr><td>id</td><td><input type="Hidden" name="id" value=""></td></tr>
<tr><td>Name</td><td><input type="Text" name="Name" value="" size="30" maxlength="50" onblur="isEmail(this)"></td></tr>
<tr><td>Price</td><td><input type="Text" name="Price" value="" maxlength="10,2" onkeypress="return isNumber(event)"></td></tr>
<tr><td>หมายเหตุ</td><td><textarea name="Note"></textarea></td></tr>
<tr><td>Colour</td><td><select name="Colour">
<option value="red">แดง</option>
<option value="green">Green</option>
</select></td></tr>
<tr><td>cat_id</td><td><select name="cat_id"><?php 
$sql = "SELECT * FROM category";
$recordset2 = odbc_exec($conn, $sql);
$irow=1;
while (odbc_fetch_row($recordset2))
{
?>
<option value="<?php echo h(odbc_result($recordset2, "id"));?>">
<?php echo h(odbc_result($recordset2, "title"));?>
</option>
<?php $irow++;?>
<?php } ?>

</select></td></tr>
<tr><td>Yes</td><td>Yes <input type="Radio" name="Yes" value="1">No <input type="Radio" name="Yes" value="0"></td></tr>
<tr><td>Paid</td><td><input type="Checkbox" name="Paid" value="1"></td></tr>
<tr><td>Pin</td><td><input type="Password" name="Pin" value="" maxlength="8"></td></tr>
<tr><td>Photo</td><td><input type="File" name="Photo" value=""></td></tr>
<tr><td>Stamp</td><td><?php echo h(odbc_result($recordset, "Stamp"));?></td></tr>
<tr><td>submit/จัดเก็บ reset/reset/ยกเลิก</td></tr>
</table>
<table><tr><th>id</th><th>Name</th><th>Price</th><th>หมายเหตุ</th><th>Colour</th><th>cat_id</th><th>Yes</th><th>Paid</th><th>Pin</th><th>Photo</th><th>Stamp</th></tr>
<tr><td><input type='text' name='id'></td><td><input type='text' name='Name'></td><td><input type='text' name='Price'></td><td><input type='text' name='Note'></td><td><input type='text' name='Colour'></td><td><input type='text' name='cat_id'></td><td><input type='text' name='Yes'></td><td><input type='text' name='Paid'></td><td><input type='text' name='Pin'></td><td><input type='text' name='Photo'></td><td><input type='text' name='Stamp'></td></tr>
</table>
where= id = '".str_replace("'", "''", $_GET['id'])."' cond numrows irow recordset {}
<script>function isEmail(f) { return true; }
function isNumber(e) { return true; }
function checkForm(f) {
if (f.Name.value == '') return false;
if (f.Price.value == '') return false;
if (f.Note.value == '') return false;
if (f.Colour.value == '') return false;
if (f.cat_id.value == '') return false;
if (f.Yes.value == '') return false;
if (f.Paid.value == '') return false;
if (f.Pin.value == '') return false;
if (f.Photo.value == '') return false;
return true;
}
</script>

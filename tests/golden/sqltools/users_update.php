<?php

/*==  
Table USERS
UPDATE STATEMENT 
 ชื่อ ไฟล์ที่จัดเก็บ users_update.php 
  == */

//กำหนดตัวแปรเพื่อนำไปใช้งาน
$hostname = "127.0.0.1:3306";    //ชื่อโฮสต์
$user = "web"; //ชื่อผู้ใช้
$password = "";  //รหัสผ่าน
$dbname = "shop";   //ชื่อฐานข้อมูล

// เริ่มติดต่อฐานข้อมูล
mysql_connect($hostname, $user, $password) or die("ติดต่อฐานข้อมูลไม่ได้");

// เลือกฐานข้อมูล
mysql_select_db($dbname) or die("เลือกฐานข้อมูลไม่ได้");


//กำหนดรับค่า
$id = mysql_real_escape_string($_POST["id"]);
$name = mysql_real_escape_string($_POST["name"]);


//  UPDATE STATEMENT
$sql = "update Users set id = '$id', name = '$name'  where id='$id'";

$result = mysql_query($sql); // ประมวลผลคำสั่ง sql

if (!$result)
{
 // กรณีที่เกิดความผิดพลาด
echo "<BR>กรณีที่เกิดความผิดพลาด";
}
 else
{
echo "<BR>จัดเก็บเรียบร้อยแล้ว";
echo "<meta http-equiv='refresh' content='2;URL=users.php'>";
}

// ปิดการติดต่อฐานข้อมูล
mysql_close();
?>

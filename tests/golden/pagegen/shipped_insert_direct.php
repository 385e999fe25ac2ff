<?php
// INSERT page written by Ostrafel: a form that stores one record of the table.
// An update page first reads the record chosen by the GET parameters of its condition.
header("Content-Type: text/html; charset=utf-8");
// Request values that are not sent at all (a box left unticked, a radio group left
// unchosen, a condition field missing from the address) read as empty texts.
set_error_handler(function ($level, $message) {
    return ($level === E_WARNING && strpos($message, "Undefined array key") === 0)
        || ($level === E_DEPRECATED && strpos($message, "Passing null to parameter") !== false);
});
// An update page shows the stored record's choices chosen: the select list's option,
// the radio button and the check box whose value is the stored one. Otherwise saving
// other changes would overwrite them with the first option or with no choice at all.
function ostrafelChoose($html, $record)
{
    $stored = function ($name) use ($record) {
        $name = html_entity_decode($name, ENT_QUOTES | ENT_HTML5, "UTF-8");
        return isset($record[$name]) ? (string)$record[$name] : null;
    };
    $valueOf = function ($tag) {
        return preg_match('/\svalue="([^"]*)"/i', $tag, $found)
            ? html_entity_decode($found[1], ENT_QUOTES | ENT_HTML5, "UTF-8") : null;
    };
    $chosen = preg_replace_callback('/(<select\b[^>]*\sname="([^"]*)"[^>]*>)(.*?)(<\/select>)/is',
        function ($select) use ($stored, $valueOf) {
            $want = $stored($select[2]);
            $done = $want === null;
            $options = preg_replace_callback('/<option\b[^>]*>/i',
                function ($option) use ($want, $valueOf, &$done) {
                    if ($done || $valueOf($option[0]) !== $want) {
                        return $option[0];
                    }
                    $done = true;
                    return "<option selected" . substr($option[0], 7);
                }, $select[3]);
            return $options === null ? $select[0] : $select[1] . $options . $select[4];
        }, $html);
    $chosen = $chosen === null ? $html : $chosen;
    $checked = preg_replace_callback('/<input\b[^>]*>/i', function ($input) use ($stored, $valueOf) {
        if (!preg_match('/\stype="(?:radio|checkbox)"/i', $input[0])
            || !preg_match('/\sname="([^"]*)"/i', $input[0], $name)) {
            return $input[0];
        }
        $want = $stored($name[1]);
        return $want !== null && $valueOf($input[0]) === $want
            ? "<input checked" . substr($input[0], 6) : $input[0];
    }, $chosen);
    return $checked === null ? $chosen : $checked;
}
mysqli_report(MYSQLI_REPORT_OFF);
$dbHost = <<<'OSTRAFEL_VALUE'
db.example
OSTRAFEL_VALUE;
$dbUser = <<<'OSTRAFEL_VALUE'
web
OSTRAFEL_VALUE;
$dbPassword = <<<'OSTRAFEL_VALUE'
secret
OSTRAFEL_VALUE;
$dbName = <<<'OSTRAFEL_VALUE'
shop
OSTRAFEL_VALUE;
$dbPort = null;
if (preg_match('/^([^:]+):([0-9]+)$/', $dbHost, $dbHostPort)) {
    $dbHost = $dbHostPort[1];
    $dbPort = (int)$dbHostPort[2];
}
$dbConn = @mysqli_connect($dbHost, $dbUser, $dbPassword, $dbName, $dbPort);
if (!$dbConn) {
    die("ไม่สามารถเชื่อมต่อฐานข้อมูลได้: " . htmlspecialchars(mysqli_connect_error()));
}
mysqli_set_charset($dbConn, "utf8mb4");
// Empty numbers and dates are stored as zero, and quotes doubled by either escaping stay safe.
mysqli_query($dbConn, "SET SESSION sql_mode = 'NO_BACKSLASH_ESCAPES'");
if (!function_exists("mysql_real_escape_string")) {
    function mysql_real_escape_string($value)
    {
        global $dbConn;
        return mysqli_real_escape_string($dbConn, (string)$value);
    }
}
$pageKind = "INSERT";
$pageTitle = $pageKind === "UPDATE" ? "แก้ไขข้อมูล" : "เพิ่มข้อมูล";
$pageMessage = "";
$pageError = "";
$whereText = "";
$numRows = 0;
$rowIndex = 1;
if ($_SERVER["REQUEST_METHOD"] === "POST") {
$id = mysql_real_escape_string($_POST["id"]);
$name = mysql_real_escape_string($_POST["name"]);
$price = mysql_real_escape_string($_POST["price"]);
$kind = mysql_real_escape_string($_POST["kind"]);
$shelf = mysql_real_escape_string($_POST["shelf"]);
$on_sale = mysql_real_escape_string($_POST["on_sale"]);
$picture = $_FILES["picture"];
$added = mysql_real_escape_string($_POST["added"]);

$picup = "";
$uploadDir = <<<'OSTRAFEL_VALUE'
images
OSTRAFEL_VALUE;
$uploadDir = rtrim($uploadDir, "/");
$uploadFile = $_FILES["picture"] ?? null;
if (is_array($uploadFile) && $uploadFile["error"] !== UPLOAD_ERR_NO_FILE) {
    // The base name only, without characters that mean something to a path or a shell.
    $uploadName = basename(str_replace("\\", "/", (string)$uploadFile["name"]));
    $uploadName = ltrim((string)preg_replace('/[^\pL\pM\pN._-]+/u', "_", $uploadName), ".");
    $uploadParts = explode(".", strtolower($uploadName));
    $uploadRefused = array("php", "php3", "php4", "php5", "php7", "php8", "phtml", "pht", "phar", "phps", "cgi", "pl", "py", "rb", "sh", "bash", "exe", "com", "bat", "cmd", "dll", "so", "js", "mjs", "jsp", "asp", "aspx", "shtml", "htm", "html", "xhtml", "svg", "htaccess");
    if ($uploadFile["error"] !== UPLOAD_ERR_OK || !is_uploaded_file($uploadFile["tmp_name"])) {
        $pageError = "อัปโหลดไฟล์ไม่สำเร็จ";
    } elseif ($uploadName === "" || count(array_intersect(array_slice($uploadParts, 1), $uploadRefused)) > 0) {
        $pageError = "ไม่อนุญาตให้อัปโหลดไฟล์ชื่อนี้หรือชนิดนี้";
    } else {
        // A file already stored under that name is kept: the new one gets a number.
        $picup = $uploadName;
        $uploadStem = pathinfo($uploadName, PATHINFO_FILENAME);
        $uploadExt = pathinfo($uploadName, PATHINFO_EXTENSION);
        for ($uploadNo = 1; file_exists(($uploadDir === "" ? "" : $uploadDir . "/") . $picup); $uploadNo++) {
            $picup = $uploadStem . "_" . $uploadNo . ($uploadExt === "" ? "" : "." . $uploadExt);
        }
    }
}
if ($pageError === "") {
$sqlText = "INSERT INTO products (id,name,price,kind,shelf,on_sale,picture,added) VALUES ('$id','$name','$price','$kind','$shelf','$on_sale','$picup','$added')";
$recordSet = mysqli_query($dbConn, $sqlText);
if ($recordSet === false) {
    $pageError = "คำสั่ง SQL ไม่สำเร็จ: " . mysqli_error($dbConn);
}
if ($picup !== "" && $pageError === "") {
    if ($uploadDir !== "" && !is_dir($uploadDir)) {
        mkdir($uploadDir, 0755, true);
    }
    if (!move_uploaded_file($_FILES["picture"]["tmp_name"], ($uploadDir === "" ? "" : $uploadDir . "/") . $picup)) {
        $pageError = "ย้ายไฟล์ที่อัปโหลดไปเก็บไม่สำเร็จ";
    }
}
if ($pageError === "") {
$numRows = mysqli_affected_rows($dbConn);
$pageMessage = "บันทึกข้อมูลเรียบร้อยแล้ว (" . $numRows . " รายการ)";
}
}
}
?>
<!DOCTYPE html>
<html lang="th">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title><?php echo htmlspecialchars($pageTitle); ?></title>
<style>
body { font-family: Tahoma, "Noto Sans Thai", sans-serif; margin: 1.5em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { padding: 4px 8px; text-align: left; vertical-align: top; }
.message { color: #006400; }
.error { color: #b00000; }
</style>
<script>
// ไทย-อังกฤษ: Thai or English letters and spaces only.
function ostrafelLetters(box) {
    var clean = box.value.replace(/[^A-Za-z\u0E01-\u0E3A\u0E40-\u0E4E ]/g, "");
    if (clean !== box.value) {
        box.value = clean;
    }
}

// ทศนิยม: digits with one leading minus sign and one decimal point at most.
function ostrafelDecimal(box) {
    var text = box.value.replace(/[^0-9.\-]/g, "");
    var sign = text.charAt(0) === "-" ? "-" : "";
    text = text.replace(/-/g, "");
    var point = text.indexOf(".");
    if (point >= 0) {
        text = text.substring(0, point + 1) + text.substring(point + 1).replace(/\./g, "");
    }
    text = sign + text;
    if (text !== box.value) {
        box.value = text;
    }
}

// The form is sent only when every field that must be filled is filled.
function ostrafelCheckForm(form) {
    if (ostrafelIsEmpty(form, "name")) {
        return false;
    }
    if (ostrafelIsEmpty(form, "price")) {
        return false;
    }
    if (ostrafelIsEmpty(form, "kind")) {
        return false;
    }
    if (ostrafelIsEmpty(form, "shelf")) {
        return false;
    }
    if (ostrafelIsEmpty(form, "on_sale")) {
        return false;
    }
    if (ostrafelIsEmpty(form, "picture")) {
        return false;
    }
    return true;
}
function ostrafelIsEmpty(form, name) {
    var field = form.elements.namedItem(name);
    if (!field) {
        return false;
    }
    var first = field.tagName ? field : field[0];
    var empty;
    if (!field.tagName) {
        empty = !Array.prototype.some.call(field, function (item) {
            return item.type === "radio" || item.type === "checkbox" ? item.checked
                                                                     : item.value.trim() !== "";
        });
    } else if (field.type === "hidden") {
        return false;
    } else if (field.type === "checkbox" || field.type === "radio") {
        empty = !field.checked;
    } else {
        empty = field.value.trim() === "";
    }
    if (empty) {
        alert("กรุณากรอกข้อมูล " + name);
        if (first && first.focus) {
            first.focus();
        }
    }
    return empty;
}
// After a refused save the form shows again what was typed.
function ostrafelRefill(form, values) {
    if (!form) {
        return;
    }
    Array.prototype.forEach.call(form.elements, function (field) {
        if (!field.name || !Object.prototype.hasOwnProperty.call(values, field.name)
            || values[field.name] === null) {
            return;
        }
        var value = String(values[field.name]);
        if (field.type === "checkbox" || field.type === "radio") {
            field.checked = field.value === value;
        } else if (field.tagName === "SELECT") {
            // A value that is not among the options leaves the list as it was.
            Array.prototype.forEach.call(field.options, function (option) {
                if (option.value === value) {
                    option.selected = true;
                }
            });
        } else if (["file", "password", "submit", "reset", "button"].indexOf(field.type) < 0) {
            field.value = value;
        }
    });
}
</script>
</head>
<body>
<h1><?php echo htmlspecialchars($pageTitle); ?></h1>
<?php if ($pageMessage !== "") { ?><p class="message"><?php echo htmlspecialchars($pageMessage); ?></p><?php } ?>
<?php if ($pageError !== "") { ?><p class="error"><?php echo htmlspecialchars($pageError); ?></p><?php } ?>
<?php if ($pageKind === "UPDATE") { ?>
<form method="get" action="">
<p>เลือกรายการที่จะแก้ไข: กรอกค่าของฟิลด์ที่ใช้ในเงื่อนไข แล้วกด "แสดงข้อมูล"</p>
<table class="ostrafel-view">
<tr>
<th>id</th><th>ชื่อสินค้า</th><th>price</th><th>kind</th><th>shelf</th><th>on_sale</th><th>picture</th><th>added</th></tr>
<tr>
<td><input type='text' name='id'></td><td><input type='text' name='name'></td><td><input type='text' name='price'></td><td><input type='text' name='kind'></td><td><input type='text' name='shelf'></td><td><input type='text' name='on_sale'></td><td><input type='text' name='picture'></td><td><input type='text' name='added'></td></tr>
</table>
<p><input type="submit" value="แสดงข้อมูล"></p>
</form>
<?php } ?>
<?php 
$sqlText = "SELECT * FROM products ";
$whereText = " id = '".str_replace("'", "''", $_GET['id'])."'";
// Without a condition (an insert page) no record is read.
if ($whereText !== "" && $whereText[0] !== "{") {
    $sqlText .= " WHERE " . $whereText;
$recordSet = mysqli_query($dbConn, $sqlText);
if ($recordSet === false) {
    $pageError = "คำสั่ง SQL ไม่สำเร็จ: " . mysqli_error($dbConn);
}
$rowData = $recordSet ? mysqli_fetch_assoc($recordSet) : null;
}
?>
<!-- ฟอร์มรับข้อมูล -->
<?php if ($pageKind === "UPDATE") { ob_start(); } ?>
<form name="frmOstrafel" method="post" action="" enctype="multipart/form-data" onsubmit="return ostrafelCheckForm(this);">
<table class="ostrafel-form">
<tr>
<th>id</th>
<td><input type="Hidden" name="id" value="<?php echo htmlspecialchars((string)($rowData["id"] ?? ""));?>"></td>
</tr>
<tr>
<th>ชื่อสินค้า</th>
<td><input type="Text" name="name" value="<?php echo htmlspecialchars((string)($rowData["name"] ?? ""));?>" size="40" maxlength="100" title="ไทย-อังกฤษ" oninput="ostrafelLetters(this);"></td>
</tr>
<tr>
<th>price</th>
<td><input type="Text" name="price" value="" title="ทศนิยม" inputmode="decimal" oninput="ostrafelDecimal(this);"></td>
</tr>
<tr>
<th>kind</th>
<td><select name="kind"><?php 
$sqlText = "SELECT * FROM kinds";
$recordSet1 = mysqli_query($dbConn, $sqlText);
if ($recordSet1 === false) {
    $pageError = "คำสั่ง SQL ไม่สำเร็จ: " . mysqli_error($dbConn);
}
while ($rowData1 = $recordSet1 ? mysqli_fetch_assoc($recordSet1) : null)
{
?>
<option value="<?php echo htmlspecialchars((string)($rowData1["id"] ?? ""));?>">
<?php echo htmlspecialchars((string)($rowData1["title"] ?? ""));?>
</option>
<?php } ?>

</select></td>
</tr>
<tr>
<th>shelf</th>
<td><select name="shelf">
<option value="top">บน</option>
<option value="bottom">ล่าง</option>
</select></td>
</tr>
<tr>
<th>on_sale</th>
<td>ใช่ <input type="Radio" name="on_sale" value="1">ไม่ <input type="Radio" name="on_sale" value="0"></td>
</tr>
<tr>
<th>picture</th>
<td><input type="File" name="picture" value=""></td>
</tr>
<tr>
<th>added</th>
<td><?php echo htmlspecialchars((string)($rowData["added"] ?? ""));?></td>
</tr>
<tr>
<td></td>
<td><input type="submit" name="saveRecord" value="จัดเก็บ"> <input type="reset" name="reset" value="ยกเลิก"></td>
</tr>
</table>
</form>
<?php if ($pageKind === "UPDATE") { echo ostrafelChoose(ob_get_clean(), $_SERVER["REQUEST_METHOD"] === "POST" && $pageError !== "" ? array() : (isset($rowData) && is_array($rowData) ? $rowData : array())); } ?>
<?php if ($_SERVER["REQUEST_METHOD"] === "POST" && $pageError !== "") { ?>
<script>
ostrafelRefill(document.forms["frmOstrafel"], <?php echo json_encode($_POST, JSON_HEX_TAG | JSON_HEX_AMP | JSON_HEX_APOS | JSON_HEX_QUOT | JSON_INVALID_UTF8_SUBSTITUTE) ?: "{}"; ?>);
</script>
<?php } ?>
<?php mysqli_close($dbConn); ?>
</body>
</html>

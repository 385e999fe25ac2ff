/*
 * Holds the help window's description as a UTF-16 literal and joins it with fixed lines into the
 * full help text.
 */
#include "app/help_text.h"

namespace {
// One line of 649 characters; it starts with seven blanks and has two blanks on each
// side of "MyODBC-3.51", as the help window has always shown it.
const char16_t kDescription[] = u"       โปรแกรมที่พัฒนาขึ้นมาเป็นเครื่องมือช่วยในการสร้าง "
                                u"Code ของ PHP รวม Java Script ต่างๆ เช่น "
                                u"การรับข้อมูลได้เฉพาะตัวเลข หรือในการตรวจสอบค่าว่างต่างๆ "
                                u"ของฟอร์มก่อนการจัดเก็บข้อมูล "
                                u"การทำงานโดยการต้องมีการเชื่อมต่อฐานข้อมูล เช่น MySQL, "
                                u"Microsoft Access, Microsoft SQL Server, ฯลฯ "
                                u"การเลือกอุปกรณ์ใช้งาน เช่น Text Filed, Hidden Filed, "
                                u"TextArea, CheckBox, RadioButton, Select, File Field "
                                u"รวมถึงการ ฟังก์ชันการ Upload File เอาไว้ด้วย "
                                u"การเชื่อมต่อฐานข้อมูล MySQL ต้องมี  MyODBC-3.51  "
                                u"รวมด้วยถึงจะเชื่อมต่อได้ โดยแปลงตารางที่อยู่ในฐานมาสร้าง "
                                u"ให้เป็นฟอร์มการรับข้อมูล เพิ่ม "
                                u"โดยที่เราไม่ต้องทำการสร้างฟอร์มเองทั้งหมด "
                                u"ระบบจะทำงานให้เราโดยไม่จำกัดตารางที่เข้า";
} // namespace

QString helpDescription()
{
    // With no length given, fromUtf16 reads up to the array's terminating null.
    return QString::fromUtf16(kDescription);
}

QString helpText()
{
    // Every break in the help text is CR LF, including the blank line after the description.
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Ostrafel") + crlf + helpDescription() + crlf + crlf +
           QString::fromUtf16(u" ดูที่ Help ") + crlf + QStringLiteral(" Ostrafel.CHM");
}

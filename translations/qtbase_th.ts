<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>ย้อนกลับ</translation>
    </message>
    <message>
      <source>File</source>
      <translation>ไฟล์</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>เปิด</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>เปิด(&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>บันทึก(&amp;S)</translation>
    </message>
    <message>
      <source>Alias</source>
      <translation>นามแฝง</translation>
    </message>
    <message>
      <source>Drive</source>
      <translation>ไดรฟ์</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ไฟล์</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>แสดง </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' ถูกป้องกันการเขียน
คุณยังต้องการลบหรือไม่?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ '%1'?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>รายการตำแหน่งและบุ๊กมาร์ก</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ชื่อไฟล์(&amp;N):</translation>
    </message>
    <message>
      <source>File Folder</source>
      <translation>โฟลเดอร์ไฟล์</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ลบ</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>โฟลเดอร์</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>โฟลเดอร์ระดับบน</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>โฟลเดอร์ใหม่(&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>เอาออก</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>คอมพิวเตอร์ของฉัน</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>ค้นหาใน:</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
      <source>%1 File</source>
      <translation>ไฟล์ %1</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ชนิดไฟล์:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ค้นหาโฟลเดอร์</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>แสดงไฟล์ที่ซ่อน(&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>บันทึกเป็น</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ไม่พบโฟลเดอร์
โปรดตรวจสอบว่าระบุชื่อโฟลเดอร์ถูกต้อง.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>แถบด้านข้าง</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>มุมมองรายการ</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>เลือก(&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>ลบ(&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>โฟลเดอร์</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>เปลี่ยนชื่อ(&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ไม่สามารถลบโฟลเดอร์ได้.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>โฟลเดอร์:</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>ไม่ทราบ</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 มีอยู่แล้ว
คุณต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>ไปข้างหน้า</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>ไปข้างหน้า</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ไปยังโฟลเดอร์ระดับบน</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>ตำแหน่งล่าสุด</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>ย้อนกลับ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>เปลี่ยนเป็นมุมมองรายละเอียด</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
      <source>Shortcut</source>
      <translation>ทางลัด</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>มุมมองรายละเอียด</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ไม่พบไฟล์
โปรดตรวจสอบว่าระบุชื่อไฟล์ถูกต้อง.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>เปลี่ยนเป็นมุมมองรายการ</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>ชนิด</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>ชื่อ</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>ขนาด</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>ประเภท</translation>
    </message>
    <message>
      <source>&lt;b&gt;The name "%1" can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
      <translation>&lt;b&gt;ไม่สามารถใช้ชื่อ "%1" ได้&lt;/b&gt;&lt;p&gt;ลองใช้ชื่ออื่นที่มีอักขระน้อยลงหรือไม่มีเครื่องหมายวรรคตอน.</translation>
    </message>
    <message>
      <source>%1 bytes</source>
      <translation>%1 ไบต์</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>คอมพิวเตอร์ของฉัน</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
      <source>Invalid filename</source>
      <translation>ชื่อไฟล์ไม่ถูกต้อง</translation>
    </message>
    <message>
      <source>%1 byte(s)</source>
      <translation>%1 ไบต์</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>วันที่แก้ไข</translation>
    </message>
  </context>
  <context>
    <name>QColorDialog</name>
    <message>
      <source>&amp;Red:</source>
      <translation>แดง(&amp;R):</translation>
    </message>
    <message>
      <source>&amp;Sat:</source>
      <translation>ความอิ่มตัว(&amp;S):</translation>
    </message>
    <message>
      <source>&amp;Val:</source>
      <translation>ความสว่าง(&amp;V):</translation>
    </message>
    <message>
      <source>Hu&amp;e:</source>
      <translation>เฉดสี(&amp;E):</translation>
    </message>
    <message>
      <source>Select Color</source>
      <translation>เลือกสี</translation>
    </message>
    <message>
      <source>&amp;Add to Custom Colors</source>
      <translation>เพิ่มในสีที่กำหนดเอง(&amp;A)</translation>
    </message>
    <message>
      <source>Bl&amp;ue:</source>
      <translation>น้ำเงิน(&amp;U):</translation>
    </message>
    <message>
      <source>&amp;Pick Screen Color</source>
      <translation>เลือกสีจากหน้าจอ(&amp;P)</translation>
    </message>
    <message>
      <source>Cursor at %1, %2
Press ESC to cancel</source>
      <translation>เคอร์เซอร์ที่ %1, %2
กด ESC เพื่อยกเลิก</translation>
    </message>
    <message>
      <source>&amp;Green:</source>
      <translation>เขียว(&amp;G):</translation>
    </message>
    <message>
      <source>&amp;Basic colors</source>
      <translation>สีพื้นฐาน(&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Custom colors</source>
      <translation>สีที่กำหนดเอง(&amp;C)</translation>
    </message>
    <message>
      <source>A&amp;lpha channel:</source>
      <translation>ช่องอัลฟา(&amp;L):</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ตกลง</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>ไม่(&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>วิธีใช้</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>เปิด</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>บันทึก</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>ล้มเลิก</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>นำไปใช้</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>ปิด</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>รีเซ็ต</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ยกเลิก</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>ละเว้น</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>ไม่ทั้งหมด(&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ทิ้ง</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>ใช่ทั้งหมด(&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ตกลง</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>OK</source>
      <translation>ตกลง</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>วิธีใช้</translation>
    </message>
    <message>
      <source>Show Details...</source>
      <translation>แสดงรายละเอียด...</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>ซ่อนรายละเอียด...</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>OK</source>
      <translation>ตกลง</translation>
    </message>
    <message>
      <source>Even Pages</source>
      <translation>หน้าคู่</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>พิมพ์</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ตัวเลือก(&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ตัวเลือก(&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ซ้ายไปขวา บนลงล่าง</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>ขวาไปซ้าย ล่างขึ้นบน</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>เขียนไฟล์ PDF</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>พิมพ์(&amp;P)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>ไม่สามารถใช้ตัวเลือก 'จำนวนหน้าต่อแผ่น' และ 'ชุดหน้า' ร่วมกันได้
โปรดปิดตัวเลือกใดตัวเลือกหนึ่ง.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 มีอยู่แล้ว
คุณต้องการเขียนทับหรือไม่?</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ซ้ายไปขวา ล่างขึ้นบน</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>หน้าคี่</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>ไฟล์ในเครื่อง</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>พิมพ์ลงไฟล์ (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>พิมพ์ลงไฟล์...</translation>
    </message>
    <message>
      <source>Automatic</source>
      <translation>อัตโนมัติ</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>ขวาไปซ้าย บนลงล่าง</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>ล่างขึ้นบน ซ้ายไปขวา</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>ค่า 'จาก' ต้องไม่มากกว่าค่า 'ถึง'.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>ทุกหน้า</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 เป็นโฟลเดอร์
โปรดเลือกชื่อไฟล์อื่น.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>ไม่สามารถเขียนไฟล์ %1 ได้
โปรดเลือกชื่อไฟล์อื่น.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>ล่างขึ้นบน ขวาไปซ้าย</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>บนลงล่าง ซ้ายไปขวา</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>บนลงล่าง ขวาไปซ้าย</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>ถึง</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ไม่มี</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>สี</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>พิมพ์ทั้งหมด</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>หน้าปัจจุบัน</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>ส่วนที่เลือก</translation>
    </message>
    <message>
      <source>Long side</source>
      <translation>ด้านยาว</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>สำเนา</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>ช่วงการพิมพ์</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>โหมดสี</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ตัวเลือก</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>การตั้งค่าเอาต์พุต</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>ย้อนลำดับ</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ระดับสีเทา</translation>
    </message>
    <message>
      <source>Short side</source>
      <translation>ด้านสั้น</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>เรียงชุด</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>สำเนา:</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>หน้าจาก</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>ชุดหน้า:</translation>
    </message>
    <message>
      <source>Duplex Printing</source>
      <translation>พิมพ์สองด้าน</translation>
    </message>
  </context>
  <context>
    <name>QPrintPreviewDialog</name>
    <message>
      <source>Print Preview</source>
      <translation>ตัวอย่างก่อนพิมพ์</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>พิมพ์</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>พอดีหน้า</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ขยาย</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>แนวนอน</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ย่อ</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>พอดีความกว้าง</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>แนวตั้ง</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>ตั้งค่าหน้ากระดาษ</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>ตั้งค่าหน้ากระดาษ</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>แสดงภาพรวมของทุกหน้า</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>หน้าแรก</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>หน้าสุดท้าย</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>แสดงหน้าเดียว</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>ส่งออกเป็น PDF</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>หน้าก่อนหน้า</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>หน้าถัดไป</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>แสดงหน้าคู่กัน</translation>
    </message>
  </context>
  <context>
    <name>QPrintWidget</name>
    <message>
      <source>Type:</source>
      <translation>ชนิด:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>ชื่อ(&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>ไฟล์เอาต์พุต(&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>คุณสมบัติ(&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>ตำแหน่ง:</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Page</source>
      <translation>หน้า</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesDialog</name>
    <message>
      <source>Job Options</source>
      <translation>ตัวเลือกงานพิมพ์</translation>
    </message>
  </context>
  <context>
    <name>QPageSetupWidget</name>
    <message>
      <source>bottom margin</source>
      <translation>ขอบล่าง</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>กระดาษ</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>แหล่งกระดาษ:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>ขอบขวา</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>ระยะขอบ</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>กำหนดเอง</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>แนวนอน</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>เค้าโครงหน้า</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>ความกว้าง:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>การวางแนว</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>แนวตั้ง</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>ลำดับหน้า:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ขอบบน</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ขอบซ้าย</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>ขนาดหน้า:</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>แนวตั้งกลับด้าน</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>มิลลิเมตร (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>พอยต์ (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>จำนวนหน้าต่อแผ่น:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>นิ้ว (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>แนวนอนกลับด้าน</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ความสูง:</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>ตัด(&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>คัดลอก(&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ทำซ้ำ(&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>เลิกทำ(&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>วาง(&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ลบ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>เลือกทั้งหมด</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>งานพิมพ์</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>การควบคุมงานพิมพ์</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>การพิมพ์ตามกำหนดเวลา:</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>พิมพ์ทันที</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>พักไว้โดยไม่มีกำหนด</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>กลางวัน (06:00 ถึง 17:59)</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>กลางคืน (18:00 ถึง 05:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>กะที่สอง (16:00 ถึง 23:59)</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>กะที่สาม (00:00 ถึง 07:59)</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>สุดสัปดาห์ (วันเสาร์ถึงวันอาทิตย์)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>เวลาที่กำหนด</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>ข้อมูลการเรียกเก็บเงิน:</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>ลำดับความสำคัญของงาน:</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>หน้าแบนเนอร์</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>เริ่ม:</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>สิ้นสุด:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ไม่มี</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>มาตรฐาน</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>ไม่จัดชั้นความลับ</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>ลับ</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>จัดชั้นความลับ</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ลับมาก</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>ลับที่สุด</translation>
    </message>
  </context>
</TS>

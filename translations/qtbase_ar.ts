<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
  <context>
    <name>QColorDialog</name>
    <message>
      <source>Hu&amp;e:</source>
      <translation>الصّبغة (&amp;E):</translation>
    </message>
    <message>
      <source>&amp;Sat:</source>
      <translation>الإشباع (&amp;S):</translation>
    </message>
    <message>
      <source>&amp;Val:</source>
      <translation>القيمة (&amp;V):</translation>
    </message>
    <message>
      <source>&amp;Red:</source>
      <translation>الأحمر (&amp;R):</translation>
    </message>
    <message>
      <source>&amp;Green:</source>
      <translation>الأخضر (&amp;G):</translation>
    </message>
    <message>
      <source>Bl&amp;ue:</source>
      <translation>الأزرق (&amp;U):</translation>
    </message>
    <message>
      <source>A&amp;lpha channel:</source>
      <translation>قناة ألفا (&amp;L):</translation>
    </message>
    <message>
      <source>&amp;Basic colors</source>
      <translation>الألوان الأساسيّة (&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Custom colors</source>
      <translation>الألوان المخصّصة (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Add to Custom Colors</source>
      <translation>أضف إلى الألوان المخصّصة (&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Pick Screen Color</source>
      <translation>اختر لونًا من الشّاشة (&amp;P)</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
  </context>
</TS>

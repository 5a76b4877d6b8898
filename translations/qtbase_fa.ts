<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
  <context>
    <name>QColorDialog</name>
    <message>
      <source>Hu&amp;e:</source>
      <translation>شدت (&amp;E):</translation>
    </message>
    <message>
      <source>&amp;Sat:</source>
      <translation>اشباع (&amp;S):</translation>
    </message>
    <message>
      <source>&amp;Val:</source>
      <translation>مقدار (&amp;V):</translation>
    </message>
    <message>
      <source>&amp;Red:</source>
      <translation>قرمز (&amp;R):</translation>
    </message>
    <message>
      <source>&amp;Green:</source>
      <translation>سبز (&amp;G):</translation>
    </message>
    <message>
      <source>Bl&amp;ue:</source>
      <translation>آبی (&amp;U):</translation>
    </message>
    <message>
      <source>A&amp;lpha channel:</source>
      <translation>کانال آلفا (&amp;L):</translation>
    </message>
    <message>
      <source>&amp;Basic colors</source>
      <translation>رنگ‌های پایه (&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Custom colors</source>
      <translation>رنگ‌های سفارشی (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Add to Custom Colors</source>
      <translation>افزودن به رنگ‌های سفارشی (&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Pick Screen Color</source>
      <translation>برداشتن رنگ از صفحهٔ نمایش (&amp;P)</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>Cancel</source>
      <translation>انصراف</translation>
    </message>
  </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>معايرة الجهاز</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>نجحت المعايرة</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>جارٍ الاتصال بالجهاز</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>في انتظار التعريض</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>جارٍ معالجة البيانات</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>اكتملت المعايرة</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>المستشعر غير متصل</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>لا حاجة إلى الإيقاف لأن المستشعر ليس في وضع التعريض</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>أجرى المستشعر التعريض ويستقبل الآن بيانات الصورة</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>فشل إرسال أمر إيقاف التعريض</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>فشل تشغيل المستشعر</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>فشل إيقاف تشغيل المستشعر</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>فشل ضبط إعدادات المستشعر</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>فشل إرسال أمر التعريض</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>فشل إنشاء مسار التنفيذ الداخلي لاستقبال بيانات الصورة</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>فشل الحصول على معرّف المستشعر</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>نوع المستشعر غير مدعوم</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>وحدة معالجة الصور غير محمّلة</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>فشل تحميل ملف المعايرة</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>ملف المعايرة غير موجود</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> فشل ضبط وضع الطاقة المنخفضة للمستشعر</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>فشل تهيئة المستشعر، السبب: ملف الإعدادات غير موجود</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>فشل بدء مسار التنفيذ الخاص باكتشاف الجهاز</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>فشل إنشاء ملف المعايرة، السبب: معامل الإدخال فارغ</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>فشل إنشاء ملف المعايرة، السبب: لا توجد ملفات خام أو تعذّر فتحها</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>فشل إنشاء ملف المعايرة، السبب: أعادت الخوارزمية خطأ</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>فشل ضبط وضع المعايرة!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>لم يتم العثور على الجهاز!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>تم فصل الجهاز!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>خطأ آخر</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>قياس الطول</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>تعليق نصي</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>تعليق مستطيل</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>تعليق دائري</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>زرعة</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>اختر الأداة التي تريد تغيير لونها</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  هل أنت متأكد من حذف المريض [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>]؟</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>السن : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>ملف المعايرة غير صالح، يرجى إجراء المعايرة!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>الطول المقاس:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>معايرة الطول</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>لا توجد بيانات معايرة </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>تمت المعايرة بنجاح </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>لم يُقَس أي طول </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>هاتف العيادة</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>عنوان العيادة</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>العيادة:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>هاتف العيادة:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>معلومات العيادة</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>لا يوجد عنوان</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>نظام التصوير Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>تم التحديث </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>تم الحفظ </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>فشل الحصول على البيانات</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>Forget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>密码找回</source>
        <translation>استعادة كلمة المرور</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>ما هي آخر أربعة أرقام من بطاقة هويتك؟</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>ما هي آخر أربعة أرقام من رقم هاتفك المحمول؟</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>استعادة كلمة المرور</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>يرجى الإجابة عن السؤالين!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>الإجابة غير صحيحة!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>رقم هاتفك؟</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>محاولات كثيرة جدًا. يرجى المحاولة مرة أخرى بعد 15 دقيقة!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>كلمة المرور الجديدة هي:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>نصوص جاهزة</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>فشل الحفظ، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>نص جاهز %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>إعادة القراءة</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>تعذرت قراءة النصوص الجاهزة.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>بيانات المرضى التي استبدلها الاستيراد محفوظة في: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>لم يكتمل استيراد بيانات المرضى</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>توقف آخر استيراد لبيانات المرضى قبل اكتماله.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>تعذرت استعادة جميع البيانات السابقة.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>يرجى الاتصال بالدعم الفني. سيتم إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>فشلت آخر عملية استيراد لبيانات المرضى.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>تذكر كلمة المرور</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>اسم المستخدم غير موجود، يرجى التسجيل!</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>编号,,姓名,电话,时间,删除</source>
        <translation>الرقم,,الاسم,الهاتف,الوقت,حذف</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>إدارة المرضى</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   اليوم</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   هذا الأسبوع</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   هذا الشهر</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   الكل</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   المرضى المميزون</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>تم الحفظ </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>تم التحديث</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>جارٍ استيراد/تصدير بيانات المرضى، يرجى عدم إجراء أي عملية!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>لم يتم العثور على نتائج</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>اختيار بيانات المرضى</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>لا توجد بيانات مرضى!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>جارٍ تصدير بيانات المرضى، يرجى عدم القيام بأي عملية!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>سيؤدي الاستيراد إلى الكتابة فوق البيانات الحالية، يرجى المتابعة بحذر!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>جارٍ استيراد بيانات المرضى، يرجى عدم القيام بأي عملية!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>تم تصدير بيانات المرضى</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>فشل تصدير بيانات المرضى، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>تم استيراد بيانات المرضى؛ سيُعاد تشغيل البرنامج خلال ثانيتين!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>فشل استيراد بيانات المرضى، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>فشل الحصول على البيانات</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>المستشعر متوقف أثناء الاستيراد: لا تقم بالتعريض.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>أرشيف ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>فشل استيراد بيانات المرضى.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>تم إيقاف المستشعر وحفظ البيانات مؤقتاً، يرجى إعادة تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>إعادة تشغيل البرنامج</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>فشل تصدير بيانات المرضى: القرص ممتلئ</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>فشل تصدير بيانات المرضى: لا يمكن الكتابة في المجلد</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>تم تغيير سجل المريض في مكان آخر؛ أُعيد تحميله</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>فشل تصدير بيانات المرضى: لا يمكن حفظ اسم ملف التقرير هذا في الأرشيف</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>تعذرت قراءة قائمة المرضى.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>الملف ليس أرشيف ZIP قابلاً للقراءة، أو أنه تالف.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>يحتوي الأرشيف على عناصر أو روابط تشير إلى خارج مجلد البيانات.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>لا يحتوي الأرشيف على قاعدة بيانات المرضى؛ فهو ليس نسخة احتياطية لبيانات المرضى.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>قاعدة بيانات المرضى في الأرشيف تالفة أو غير مكتملة.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>لا توجد مساحة خالية كافية على القرص لاستيراد هذا الأرشيف.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>تتعذر الكتابة في مجلد بيانات المرضى.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>لم تُسوَّ عملية استيراد بيانات المرضى السابقة، يرجى إعادة تشغيل البرنامج أولاً.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>قاعدة بيانات المرضى في الأرشيف تحتوي على جداول أو طرق عرض أو مشغلات لا ينشئها هذا البرنامج.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>طباعة التقرير</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>تقرير جديد</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>إضافة صفحة</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>إضافة إطار صورة</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>إضافة إطار نص</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>ملاءمة الصفحة</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>رقم المريض:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>العمر:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>القالب A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>القالب B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>القالب C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>حفظ القالب</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>حفظ التقرير</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>تحميل تقرير</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> الاسم:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> العمر:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>فشلت الطباعة</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>هل تريد حفظ التقرير الحالي؟</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>تعذرت قراءة التقرير</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>فشل حفظ القالب</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>عدد الصفحات أو المربعات كبير جدًا</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>الملف تالف</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>لا يمكن استخدام ملف القوالب؛ تُستخدم القوالب المدمجة حاليًا</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>الصورة مفقودة</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>تعذر عرض صور التقرير هذه:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>فشل الحفظ: يحتوي مربع نص على أكثر من %1 حرف</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>فشل الحفظ: التقرير أكبر من أن يُفتح مرة أخرى</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>فشل حفظ القالب: القرص ممتلئ</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>فشل الحفظ: القرص ممتلئ</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>فشل حفظ القالب: لا يمكن الكتابة في المجلد</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>فشل الحفظ: لا يمكن الكتابة في المجلد</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>يرجى اختيار مريض أولًا!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>编号,  ,姓名,电话,时间,删除</source>
        <translation>الرقم,  ,الاسم,الهاتف,الوقت,حذف</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>استعادة الأصل</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>تدوير باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>قياس الطول</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>تعليق نصي</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>تعليق مستطيل</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>تعليق دائري</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>زرعة</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>مكبّر</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>حذف الصورة</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>علاج العصب</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>اللثة ودواعم السن</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>التاج</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>جاما</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>إزالة التشويش</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>عكس الألوان</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>إدارة المرضى</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>رقم المريض</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>الطبيب المعالج</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>الممرضة</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>تاريخ أول زيارة:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>المستشعر غير متصل</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>الأسنان الدائمة</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>الأسنان اللبنية</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>استيراد صورة</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>استيراد صورة</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>دليل المستخدم</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>معلومات العيادة</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>عربي</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>فارسی</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Pусский</source>
        <translation>Pусский</translation>
    </message>
    <message>
        <source>Tiếng Việt</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>معايرة الجهاز</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>نصوص جاهزة</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>معايرة الطول</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>يرجى إغلاق نافذة المعايرة أولًا!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>النافذة مفتوحة بالفعل!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>يرجى إغلاق نافذة الجهاز أولًا!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>لا توجد صور!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>لا يوجد عنوان</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>نظام التصوير Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>يرجى اختيار مريض أولًا!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>لا توجد صور!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>فشل حفظ الصورة</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>تم حفظ الصورة</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>تم تصدير الصورة!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>فشل تصدير الصورة!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>هل تريد حذف هذه الصورة؟</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>المستشعر متصل، يرجى اختيار السن</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>جارٍ نقل الصورة</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>في انتظار التعريض.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>في انتظار التعريض..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>في انتظار التعريض...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>في انتظار التعريض....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>في انتظار التعريض.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>في انتظار التعريض......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>هذه اللغة مستخدمة بالفعل!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>تم تغيير اللغة. ستُطبَّق بعد إعادة تشغيل البرنامج</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>فشل تغيير اللغة!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>لم يتم العثور على دليل المنتج!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>الرقم:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>تاريخ الفحص:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>الصور الشعاعية:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>السن:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>التشخيص:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>هاتف الطبيب:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>اسم الطبيب:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>يرجى اختيار لون</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>لم يتم حفظ الصورة: تعذرت الكتابة في مجلد الصور</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>لم يتم حفظ الصورة: القرص ممتلئ</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>لم يتم حفظ الصورة: تعذرت قراءة قاعدة البيانات</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>لم يتم حفظ الصورة: الصورة تالفة</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>تعذر حفظ الصورة الأصلية أيضًا.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>تم حفظ الصورة الأصلية باسم: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>الصورة كبيرة جدًا (%1 × %2 بكسل)؛ الحد الأقصى المسموح %3 ميغابكسل</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>الصورة تالفة</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>انتهت مهلة التعريض، يرجى التعريض مرة أخرى</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>فشل التعريض، يرجى التعريض مرة أخرى</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>تعذرت كتابة تصحيح المستشعر: تم حفظ الصورة دون تصحيح</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>لم يتم تعيين عنوان تحديث البرنامج</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>عنوان تحديث البرنامج غير صالح: تُفتح عناوين https فقط</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>تم حذف مريض هذه الصورة: لم تُحفظ الصورة في ملفه</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>حُفظت الصورة للمريض وقت التعريض: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>لم يتم حفظ الصورة: لا تُقبل أي تعريضات أثناء استيراد بيانات المرضى</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>ملفات الصور</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>صورة BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>لم يتم حفظ الصورة: قاعدة البيانات للقراءة فقط</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>لم يتم حفظ الصورة: قاعدة البيانات قيد الاستخدام من برنامج آخر</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>لم يتم حفظ الصورة: قاعدة البيانات تالفة</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>تعذر فتح دليل المستخدم: لا يوجد على هذا الحاسوب برنامج يفتح ملفات PDF. الدليل موجود هنا:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>لم يتم حفظ الصورة: الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>الذاكرة غير كافية: لم يتم التنفيذ</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>الذاكرة غير كافية: لم تتم المعايرة</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>تم تحرير الخطوات السابقة لتوفير الذاكرة</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>تم تغيير سجل المريض في مكان آخر؛ أُعيد تحميله</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>لم يتم حفظ الصورة: تم إيقاف المستشعر وحفظ البيانات مؤقتاً، يرجى إعادة تشغيل البرنامج</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>تعذّر تحديد مريض هذه الصورة: لم تُحفظ الصورة في ملف</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>لا تزال الصورة السابقة قيد القراءة، المستشعر غير جاهز</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>تم تغيير سجل المريض في مكان آخر؛ احتُفظ بما كتبته</translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>تسجيل مستخدم</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>كلمتا المرور غير متطابقتين!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>تأكيد كلمة المرور:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>سؤال الأمان 1: ما هي آخر أربعة أرقام من بطاقة هويتك؟</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>سؤال الأمان 2: ما هي آخر أربعة أرقام من رقم هاتفك المحمول؟</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>تم التسجيل بنجاح، يرجى تسجيل الدخول</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>يرجى إكمال معلومات التسجيل!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>اسم المستخدم موجود بالفعل!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>فشل تحديث قاعدة البيانات، يرجى المحاولة لاحقًا!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>تحميل تقرير</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>قائمة التقارير</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>الاسم,تاريخ الإنشاء,تاريخ التحديث</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>لم يتم اختيار تقرير!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>تعذّر ترتيب بعض مجلدات التقارير القديمة؛ لن تُعرض تقاريرها حاليًا. ستُعاد المحاولة عند بدء البرنامج في المرة القادمة.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>جارٍ بدء البرنامج…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>ملف قاعدة البيانات تالف: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>لم يتم تغيير الملف.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>تم حفظ نسخة في: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>يرجى الاتصال بالدعم الفني. سيتم إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>خطأ في قاعدة البيانات</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>خطأ في المجلد</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>مجلد الصور غير موجود: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>لا يمكن الكتابة في مجلد العمل: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>ملف قاعدة البيانات غير موجود: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>سيتم إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>القرص ممتلئ، لا يمكن الكتابة في مجلد العمل: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>يوجد مجلد في مكان ملف القفل: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>القرص ممتلئ، لا يمكن الكتابة في قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>قاعدة البيانات للقراءة فقط: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>قاعدة البيانات قيد الاستخدام من برنامج آخر: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>أغلق ذلك البرنامج وابدأ من جديد.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>ملف قاعدة البيانات تالف: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>لا يمكن الكتابة في المجلد: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>لا يمكن قراءة قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>قاعدة البيانات للقراءة فقط</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>قاعدة البيانات قيد الاستخدام من برنامج آخر</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>قاعدة البيانات تالفة</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>تعذرت قراءة قاعدة البيانات</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>لم يتم الحفظ: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>لم يتم الحذف: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>تعذرت القراءة: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>لا يمكن الكتابة في هذا المجلد</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>لم يعد السجل موجودًا</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>لم تحتفظ قاعدة البيانات بما كُتب فيها</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>يرجى إدخال نص التعليق</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>تعليق نصي</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>إعادة القراءة</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>حول البرنامج</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>طراز المستشعر:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>وضع الإطلاق:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>جرعة الإطلاق:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>الملف غير موجود، يرجى المحاولة مرة أخرى! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>تم الحفظ </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>استيراد ملفات المعايرة</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>اختيار ملفات المعايرة</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>فشل استيراد الملف!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>تم استيراد الملفات، يرجى حفظ الإعدادات!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>ملفات المعايرة</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>جارٍ الاستيراد %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>الملف أكبر من أن يكون ملف معايرة!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>ملف المعايرة تالف ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>ينتهي السطر الأول من ملف المعايرة بأحرف زائدة ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>جميع قيم الكسب في ملف المعايرة صفر ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>يحتوي ملف المعايرة على قيم كسب أقل مما يذكره سطره الأول ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>يحتوي ملف المعايرة على بيانات زائدة بعد قيم الكسب ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>يحتوي ملف المعايرة على قيم كسب ليست أرقامًا ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>يحتوي ملف المعايرة على قيم كسب خارج النطاق من %1 إلى %2 ولم يتم استيراده!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
</context>
<context>
    <name>doctorname</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>请输入姓名：</source>
        <translation>يرجى إدخال الاسم:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>لم يتم إدخال أي بيانات!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>تغيير المعلومات</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>يرجى إدخال اسم الطبيب المعالج:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>يرجى إدخال اسم الممرضة:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>يرجى إدخال اسم العيادة:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>يرجى إدخال هاتف العيادة:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>يرجى إدخال عنوان العيادة:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>تعديل بيانات المريض</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>تفاصيل المريض</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>الحساسية:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>تاريخ أول زيارة:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>الطبيب المعالج:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>الممرضة:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>موعد الحجز:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>تم الحفظ </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>تم التحديث</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>تم تغيير سجل المريض في مكان آخر؛ أُعيد تحميله</translation>
    </message>
</context>
<context>
    <name>message</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>يرجى اختيار مريض أولًا!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>new_patient</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>الطبيب المعالج</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>الممرضة</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>المرضى المميزون</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>يوجد مريض بالاسم نفسه. هل تريد المتابعة في الإنشاء؟</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>فشل إنشاء المريض</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>تم إنشاء المريض</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>فشل إنشاء السجل الطبي</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>تم إنشاء السجل الطبي</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>لم يتم الاختيار</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>يرجى اختيار الجنس!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>يرجى اختيار تاريخ الميلاد!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>إدارة المرضى</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>استيراد بيانات المرضى</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>تصدير بيانات المرضى</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>تفاصيل المريض</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>رقم المريض:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>الحساسية:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>الطبيب المعالج:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>الممرضة:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>تاريخ أول زيارة:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>save_report_dialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>هل تريد حفظ التقرير الحالي؟</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>

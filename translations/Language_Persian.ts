<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>پایان</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>کالیبراسیون دستگاه</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>کالیبراسیون موفق بود</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>شروع کالیبراسیون</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>در حال اتصال به دستگاه</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>در انتظار پرتودهی</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>در حال پردازش داده‌ها</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>کالیبراسیون کامل شد</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>سنسور متصل نیست</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>نیازی به توقف نیست، سنسور در حال پرتودهی نیست</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>سنسور پرتودهی شده و در حال دریافت داده‌های تصویر است</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>ارسال فرمان توقف پرتودهی ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>روشن کردن سنسور ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>خاموش کردن سنسور ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>پیکربندی سنسور ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>ارسال فرمان پرتودهی ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>ایجاد رشتهٔ داخلی دریافت داده‌های تصویر ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>دریافت شناسهٔ سنسور ناموفق بود</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>نوع سنسور پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>ماژول پردازش تصویر بارگذاری نشده است</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>بارگذاری فایل کالیبراسیون ناموفق بود</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>فایل کالیبراسیون وجود ندارد</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> تنظیم حالت کم‌مصرف سنسور ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>راه‌اندازی سنسور ناموفق بود، علت: فایل پیکربندی وجود ندارد</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>آغاز رشتهٔ تشخیص دستگاه ناموفق بود</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>ساخت فایل کالیبراسیون ناموفق بود، علت: پارامتر ورودی خالی است</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>ساخت فایل کالیبراسیون ناموفق بود، علت: فایل خامی نیست یا باز نمی‌شود</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>ساخت فایل کالیبراسیون ناموفق بود، علت: الگوریتم خطا برگرداند</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>تنظیم حالت کالیبراسیون ناموفق بود!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>دستگاه پیدا نشد!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>اتصال دستگاه قطع شد!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>خطای دیگر</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>اندازه‌گیری طول</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>اندازه‌گیری زاویه</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>یادداشت متنی</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>یادداشت مستطیلی</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>یادداشت دایره‌ای</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>ایمپلنت</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>ابزاری را که می‌خواهید رنگ آن را تغییر دهید انتخاب کنید</translation>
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
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  آیا از حذف بیمار [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>] اطمینان دارید؟</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>دندان : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>فایل کالیبراسیون نامعتبر است، لطفاً کالیبره کنید!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>بازگشت</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>طول اندازه‌گیری‌شده:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>کالیبراسیون طول</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>داده‌ای برای کالیبراسیون وجود ندارد </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>کالیبراسیون موفق بود </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>طولی اندازه‌گیری نشده </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>مطب</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>تلفن مطب</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>نشانی مطب</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>مطب:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>تلفن مطب:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>اطلاعات مطب</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>نشانی ثبت نشده است</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>سامانه تصویربرداری Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>به‌روزرسانی شد </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>ذخیره شد </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>دریافت داده‌ها ناموفق بود</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>به‌روزرسانی نشد</translation>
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
        <translation>بازیابی رمز عبور</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>چهار رقم آخر کارت ملی شما چیست؟</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>چهار رقم آخر شماره همراه شما چیست؟</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>بازیابی رمز عبور</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>لطفاً به هر دو سؤال پاسخ دهید!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>پاسخ نادرست است!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>شماره تلفن شما؟</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>تلاش‌های بیش از حد. لطفاً ۱۵ دقیقه دیگر دوباره امتحان کنید!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>رمز عبور جدید شما:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>متن‌های آماده</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>ذخیره نشد، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>ذخیره شد</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>متن آماده %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>خواندن دوباره</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>متن‌های آماده خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>داده‌های بیمارانی که با وارد کردن جایگزین شدند در اینجا نگهداری می‌شوند: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>ورود داده‌های بیماران کامل نشد</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>آخرین ورود داده‌های بیماران متوقف شد.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>همه داده‌های قبلی بازگردانده نشد.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>لطفاً با پشتیبانی فنی تماس بگیرید. برنامه بسته می‌شود.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>آخرین وارد کردن داده‌های بیمار ناموفق بود.</translation>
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
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>رمز عبور:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>به خاطر سپردن رمز</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>فراموشی رمز عبور؟</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>رمز عبور نادرست است!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>این نام کاربری وجود ندارد، لطفاً ثبت‌نام کنید!</translation>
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
        <translation>شماره,,نام,تلفن,زمان,حذف</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>مدیریت بیماران</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   امروز</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   این هفته</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   این ماه</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   همه</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   بیماران ستاره‌دار</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>به‌روزرسانی نشد</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>ذخیره شد </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>به‌روزرسانی شد</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>وارد کردن/صادر کردن داده‌های بیماران در حال انجام است، لطفاً کاری انجام ندهید!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>نتیجه‌ای یافت نشد</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>ذخیره با نام</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>انتخاب داده‌های بیماران</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>داده‌ای از بیماران وجود ندارد!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>در حال صادر کردن داده‌های بیماران، لطفاً کاری انجام ندهید!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>وارد کردن داده‌ها، داده‌های موجود را بازنویسی می‌کند؛ با احتیاط ادامه دهید!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>در حال وارد کردن داده‌های بیماران، لطفاً کاری انجام ندهید!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>داده‌های بیماران صادر شد</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>صادر کردن داده‌های بیماران ناموفق بود، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>داده‌های بیماران وارد شد؛ برنامه تا ۲ ثانیه دیگر دوباره راه‌اندازی می‌شود!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>وارد کردن داده‌های بیماران ناموفق بود، لطفاً دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>دریافت داده‌ها ناموفق بود</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>حسگر هنگام وارد کردن متوقف است: پرتودهی نکنید.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>بایگانی ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>وارد کردن داده‌های بیمار ناموفق بود.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>حسگر و ذخیره داده‌ها متوقف شده‌اند، لطفاً برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>راه‌اندازی مجدد</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>صادر کردن داده‌های بیماران ناموفق بود: دیسک پر است</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>صادر کردن داده‌های بیماران ناموفق بود: پوشه قابل نوشتن نیست</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>پرونده بیمار در جای دیگری تغییر کرد؛ دوباره بارگذاری شد</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>صادر کردن داده‌های بیماران ناموفق بود: نام این پرونده گزارش را نمی‌توان در بایگانی ذخیره کرد</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>فهرست بیماران خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>فایل یک بایگانی ZIP خواندنی نیست یا آسیب دیده است.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>بایگانی مواردی یا پیوندهایی دارد که به بیرون از پوشه داده‌ها اشاره می‌کنند.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>بایگانی پایگاه داده بیماران را ندارد؛ پشتیبان داده‌های بیماران نیست.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>پایگاه داده بیماران در بایگانی آسیب دیده یا ناقص است.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>فضای خالی دیسک برای وارد کردن این بایگانی کافی نیست.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>نوشتن در پوشه داده‌های بیماران ممکن نیست.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>وارد کردن قبلی داده‌های بیمار هنوز تمام نشده است، لطفاً ابتدا برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>پایگاه داده بیماران در بایگانی جدول‌ها، نماها یا تریگرهایی دارد که این برنامه نمی‌سازد.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>چاپ گزارش</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>گزارش جدید</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>افزودن صفحه</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>حذف صفحه</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>افزودن کادر تصویر</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>افزودن کادر متن</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>تنظیم صفحه</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>هم‌اندازه با صفحه</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>هم‌اندازه با عرض</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>شماره بیمار:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>جنسیت:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>سن:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>الگو</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>الگوی A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>الگوی B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>الگوی C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>ذخیره الگو</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>ذخیره گزارش</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>بارگذاری گزارش</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> نام:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>جنسیت:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> سن:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>女</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>چاپ ناموفق بود</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>گزارش فعلی ذخیره شود؟</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>ذخیره شد</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>ذخیره نشد</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>گزارش خوانده نشد</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>ذخیره الگو ناموفق بود</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>فایل وجود ندارد</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>این یک پوشه است</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>فایل خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>تعداد صفحه‌ها یا کادرها بیش از حد است</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>فایل آسیب دیده است</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>فایل الگوها قابل استفاده نیست؛ فعلاً از الگوهای داخلی استفاده می‌شود</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>تصویر موجود نیست</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>این تصاویر گزارش نمایش داده نمی‌شوند:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>ذخیره نشد: یک کادر متن بیش از %1 نویسه دارد</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>ذخیره نشد: گزارش برای بازشدن دوباره بیش از حد بزرگ است</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>ذخیره الگو ناموفق بود: دیسک پر است</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>ذخیره نشد: دیسک پر است</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>ذخیره الگو ناموفق بود: پوشه قابل نوشتن نیست</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>ذخیره نشد: پوشه قابل نوشتن نیست</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>لطفاً ابتدا بیمار را انتخاب کنید!</translation>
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
        <translation>شماره,  ,نام,تلفن,زمان,حذف</translation>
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
        <translation>واگرد</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>انجام مجدد</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>بازگشت به اصل</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>چرخش ساعتگرد</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>قرینه افقی</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>قرینه عمودی</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>تمام‌صفحه</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>اندازه‌گیری طول</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>اندازه‌گیری زاویه</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>یادداشت متنی</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>یادداشت مستطیلی</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>یادداشت دایره‌ای</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>ایمپلنت</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>ذره‌بین</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>حذف تصویر</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>حالت نمایش</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>اندودنتیکس</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>پریودنتال</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>تاج</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>کنتراست</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>روشنایی</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>گاما</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>وضوح</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>کاهش نویز</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>معکوس</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>مدیریت بیماران</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>بیمار جدید</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>شماره بیمار</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>جنسیت</translation>
    </message>
    <message>
        <source>男</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>女</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>تاریخ تولد</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>سابقه حساسیت</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>دندانپزشک معالج</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>دستیار</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>تاریخ اولین مراجعه:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>سنسور متصل نیست</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>دائمی</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>شیری</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>وارد کردن تصویر</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>وارد کردن تصویر</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>صادر کردن تصویر</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>صادر کردن تصویر</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>کالیبراسیون</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>راهنمای کاربر</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>اطلاعات مطب</translation>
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
        <translation>کالیبراسیون دستگاه</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>متن‌های آماده</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>رنگ‌ها</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>کالیبراسیون طول</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>لطفاً ابتدا پنجره کالیبراسیون را ببندید!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>این پنجره از قبل باز است!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>لطفاً ابتدا پنجره دستگاه را ببندید!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>ذخیره شد</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>تصویری وجود ندارد!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>نشانی ثبت نشده است</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>سامانه تصویربرداری Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>لطفاً ابتدا بیمار را انتخاب کنید!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>ذخیره نشد</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>تصویری وجود ندارد!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>ذخیره تصویر ناموفق بود</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>تصویر ذخیره شد</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>انتخاب تصویر</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>ذخیره با نام</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>تصویر صادر شد!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>صادر کردن تصویر ناموفق بود!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>این تصویر حذف شود؟</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>سنسور متصل است، لطفاً دندان را انتخاب کنید</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>در حال انتقال تصویر</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>در انتظار پرتودهی.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>در انتظار پرتودهی..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>در انتظار پرتودهی...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>در انتظار پرتودهی....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>در انتظار پرتودهی.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>در انتظار پرتودهی......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>این زبان هم‌اکنون فعال است!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>زبان تغییر کرد. پس از راه‌اندازی مجدد نرم‌افزار اعمال می‌شود</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>تغییر زبان ناموفق بود!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>راهنمای محصول یافت نشد!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>شماره:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>تاریخ معاینه:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>تاریخ تولد:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>تصاویر:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>دندان:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>تشخیص:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>تلفن دندانپزشک:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>نام دندانپزشک:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>لطفاً یک رنگ انتخاب کنید</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>تصویر ذخیره نشد: نوشتن در پوشه تصاویر ممکن نیست</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>تصویر ذخیره نشد: دیسک پر است</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>تصویر ذخیره نشد: پایگاه داده خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>تصویر ذخیره نشد: تصویر آسیب دیده است</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>تصویر اصلی نیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>تصویر اصلی با این نام ذخیره شد: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>تصویر بیش از حد بزرگ است (%1 × %2 پیکسل)؛ حداکثر %3 مگاپیکسل مجاز است</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>تصویر آسیب دیده است</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>پرتودهی در زمان مقرر دریافت نشد، لطفاً دوباره پرتودهی کنید</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>پرتودهی ناموفق بود، لطفاً دوباره پرتودهی کنید</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>اصلاح سنسور نوشته نشد: تصویر بدون اصلاح ذخیره شد</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>نشانی به‌روزرسانی نرم‌افزار تنظیم نشده است</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>نشانی به‌روزرسانی نرم‌افزار نامعتبر است: فقط نشانی‌های https باز می‌شوند</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>بیمار این تصویر حذف شده است: تصویر بایگانی نشد</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>تصویر برای بیمار زمان پرتودهی ذخیره شد: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>تصویر ذخیره نشد: هنگام وارد کردن داده‌های بیماران، پرتودهی پذیرفته نمی‌شود</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>فایل‌های تصویر</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>تصویر JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>تصویر BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>تصویر ذخیره نشد: پایگاه داده فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>تصویر ذخیره نشد: پایگاه داده در حال استفاده توسط برنامه دیگری است</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>تصویر ذخیره نشد: پایگاه داده آسیب دیده است</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>راهنمای کاربر باز نشد: هیچ برنامه‌ای در این رایانه فایل‌های PDF را باز نمی‌کند. راهنما اینجاست:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>تصویر ذخیره نشد: حافظه کافی نیست</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>حافظه کافی نیست: انجام نشد</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>حافظه کافی نیست: کالیبره نشد</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>مراحل قبلی برای صرفه‌جویی در حافظه آزاد شدند</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>پرونده بیمار در جای دیگری تغییر کرد؛ دوباره بارگذاری شد</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>تصویر ذخیره نشد: حسگر و ذخیره داده‌ها متوقف شده‌اند، لطفاً برنامه را دوباره راه‌اندازی کنید</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>بیمار این تصویر مشخص نیست: تصویر بایگانی نشد</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>تصویر قبلی هنوز در حال خواندن است، سنسور آماده نیست</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>پرونده بیمار در جای دیگری تغییر کرد؛ نوشته‌های شما حفظ شد</translation>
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
        <translation>ثبت‌نام کاربر</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>رمز عبور:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>رمزهای عبور یکسان نیستند!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>تکرار رمز عبور:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>سؤال امنیتی ۱: چهار رقم آخر کارت ملی شما چیست؟</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>سؤال امنیتی ۲: چهار رقم آخر شماره همراه شما چیست؟</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>ثبت‌نام انجام شد، لطفاً وارد شوید</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>لطفاً اطلاعات ثبت‌نام را کامل کنید!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>این نام کاربری از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>به‌روزرسانی پایگاه داده ناموفق بود، لطفاً بعداً تلاش کنید!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>بارگذاری گزارش</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>فهرست گزارش‌ها</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>نام,تاریخ ایجاد,تاریخ به‌روزرسانی</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>هیچ گزارشی انتخاب نشده است!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>برخی از پوشه‌های قدیمی گزارش مرتب نشدند؛ گزارش‌های آن‌ها فعلاً نمایش داده نمی‌شوند. در اجرای بعدی دوباره تلاش می‌شود.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>در حال راه‌اندازی…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>فایل پایگاه داده آسیب دیده است: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>فایل بدون تغییر ماند.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>یک نسخه در اینجا ذخیره شد: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>لطفاً با پشتیبانی فنی تماس بگیرید. برنامه بسته می‌شود.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>خطای پایگاه داده</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>خطای پوشه</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>پوشه تصاویر وجود ندارد: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>امکان نوشتن در پوشه کاری وجود ندارد: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>فایل پایگاه داده وجود ندارد: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>برنامه بسته می‌شود.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>دیسک پر است، امکان نوشتن در پوشه کاری وجود ندارد: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>یک پوشه جای فایل قفل را گرفته است: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>دیسک پر است، امکان نوشتن در پایگاه داده وجود ندارد: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>پایگاه داده فقط‌خواندنی است: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>پایگاه داده در حال استفاده توسط برنامه دیگری است: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>آن برنامه را ببندید و دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>فایل پایگاه داده آسیب دیده است: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>امکان نوشتن در پوشه وجود ندارد: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>امکان خواندن پایگاه داده وجود ندارد: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>پایگاه داده فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>پایگاه داده در حال استفاده توسط برنامه دیگری است</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>پایگاه داده آسیب دیده است</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>پایگاه داده خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>ذخیره نشد: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>حذف نشد: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>خوانده نشد: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>حافظه کافی نیست</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>نوشتن در این پوشه ممکن نیست</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>این رکورد دیگر وجود ندارد</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>پایگاه داده آنچه نوشته شد را نگه نداشت</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>لطفاً متن یادداشت را وارد کنید</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>یادداشت متنی</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>خواندن دوباره</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>درباره</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>مدل سنسور:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>حالت تریگر:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>دوز تریگر:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>فایل وجود ندارد، لطفاً دوباره تلاش کنید! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>ذخیره شد </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>وارد کردن فایل‌های کالیبراسیون</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>انتخاب فایل‌های کالیبراسیون</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>وارد کردن فایل ناموفق بود!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>فایل‌ها وارد شدند، لطفاً تنظیمات را ذخیره کنید!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>فایل‌های کالیبراسیون</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>در حال وارد کردن %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>فایل برای یک فایل کالیبراسیون بیش از حد بزرگ است!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>فایل کالیبراسیون آسیب دیده است و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>خط اول فایل کالیبراسیون با نویسه‌های اضافی تمام می‌شود و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>همه بهره‌های فایل کالیبراسیون صفر است و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>تعداد بهره‌های فایل کالیبراسیون کمتر از عددی است که خط اول آن می‌گوید و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>فایل کالیبراسیون پس از بهره‌ها داده اضافی دارد و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>فایل کالیبراسیون بهره‌هایی دارد که عدد نیستند و وارد نشد!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>فایل کالیبراسیون بهره‌هایی خارج از بازه %1 تا %2 دارد و وارد نشد!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>در حال ذخیره…</translation>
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
        <translation>لطفاً نام را وارد کنید:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>هیچ اطلاعاتی وارد نشده است!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>تغییر اطلاعات</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>لطفاً نام دندانپزشک معالج را وارد کنید:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>لطفاً نام دستیار را وارد کنید:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>لطفاً نام مطب را وارد کنید:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>لطفاً تلفن مطب را وارد کنید:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>لطفاً نشانی مطب را وارد کنید:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>ویرایش بیمار</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>جزئیات بیمار</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>جنسیت:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>女</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>تاریخ تولد:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>تلفن:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>سابقه حساسیت:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>تاریخ اولین مراجعه:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>دندانپزشک معالج:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>دستیار:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>زمان نوبت:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>به‌روزرسانی نشد</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>ذخیره شد </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>به‌روزرسانی شد</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>پرونده بیمار در جای دیگری تغییر کرد؛ دوباره بارگذاری شد</translation>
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
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>لطفاً ابتدا بیمار را انتخاب کنید!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>پیام</translation>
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
        <translation>بیمار جدید</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>تلفن</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>جنسیت</translation>
    </message>
    <message>
        <source>男</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>女</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>تاریخ تولد</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>سن</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>سابقه حساسیت</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>دندانپزشک معالج</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>دستیار</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>بیماران ستاره‌دار</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>ایجاد</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>بیماری با همین نام وجود دارد. آیا ایجاد ادامه یابد؟</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>ایجاد بیمار ناموفق بود</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>بیمار ایجاد شد</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>ایجاد پرونده پزشکی ناموفق بود</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>پرونده پزشکی ایجاد شد</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>انتخاب نشده</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>لطفاً جنسیت را انتخاب کنید!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>لطفاً تاریخ تولد را انتخاب کنید!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>مدیریت بیماران</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>وارد کردن داده‌های بیماران</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>صادر کردن داده‌های بیماران</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>جزئیات بیمار</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>شماره بیمار:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>جنسیت:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>女</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>تلفن:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>تاریخ تولد:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>سابقه حساسیت:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>دندانپزشک معالج:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>دستیار:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>تاریخ اولین مراجعه:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>ذخیره</translation>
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
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>گزارش فعلی ذخیره شود؟</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
</context>
</TS>

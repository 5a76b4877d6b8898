<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Cihaz kalibrasyonu</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Kalibrasyon başarılı</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Cihaza bağlanılıyor</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Pozlama bekleniyor</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Veriler işleniyor</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Kalibrasyon tamamlandı</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>Sensör bağlı değil</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>Durdurmaya gerek yok, sensör pozlama yapmıyor</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>Sensör pozlamayı tamamladı ve görüntü verisini alıyor</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Pozlamayı durdurma komutu gönderilemedi</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Sensör açılamadı</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Sensör kapatılamadı</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Sensör yapılandırılamadı</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Pozlama komutu gönderilemedi</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Görüntü verisi alma iş parçacığı oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Sensör kimliği alınamadı</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Desteklenmeyen sensör türü</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>Görüntü işleme modülü yüklenmedi</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Kalibrasyon dosyası yüklenemedi</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>Kalibrasyon dosyası yok</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Sensörün düşük güç modu ayarlanamadı</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Sensör başlatılamadı, neden: yapılandırma dosyası yok</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Cihaz algılama iş parçacığı başlatılamadı</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Kalibrasyon dosyası oluşturulamadı, neden: giriş parametresi boş</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Kalibrasyon dosyası oluşturulamadı, neden: ham dosya yok veya açılamadı</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Kalibrasyon dosyası oluşturulamadı, neden: algoritma hata döndürdü</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Kalibrasyon modu ayarlanamadı!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Cihaz bulunamadı!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Cihaz bağlantısı kesildi!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Diğer hata</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Uzunluk ölçümü</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Metin notu</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Dikdörtgen notu</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Daire notu</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Rengi değiştirilecek aracı seçin</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Hasta [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>] silinsin mi?</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>Diş : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Bilgilendirme</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>Kalibrasyon dosyası geçersiz, lütfen kalibrasyon yapın!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Ölçülen uzunluk:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Uzunluk kalibrasyonu</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>Kalibrasyon verisi yok </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Kalibrasyon başarılı </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Uzunluk ölçülmedi </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Klinik</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Klinik telefonu</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Klinik adresi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Klinik:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Klinik telefonu:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Klinik bilgileri</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Adres bilgisi yok</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Kavrel Görüntüleme Sistemi</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Güncellendi </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Kaydedildi </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Veriler alınamadı</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncellenemedi</translation>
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
        <translation>Şifre kurtarma</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>Kimlik numaranızın son dört hanesi nedir?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>Cep telefonu numaranızın son dört hanesi nedir?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Şifreyi kurtar</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Lütfen her iki soruyu da yanıtlayın!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Yanlış cevap!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Telefon numaranız?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Çok fazla deneme. Lütfen 15 dakika sonra tekrar deneyin!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Yeni şifreniz:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Hazır metinler</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Kaydedilemedi, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Hazır metin %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Yeniden oku</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>Hazır metinler okunamadı.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>İçe aktarmanın değiştirdiği hasta verileri şurada saklanıyor: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Hasta verisi içe aktarımı tamamlanmadı</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>Son hasta verisi içe aktarımı yarıda kesildi.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>Önceki verilerin tamamı geri konulamadı.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Lütfen teknik destekle iletişime geçin. Program kapanacak.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>Son hasta verisi içe aktarımı başarısız oldu.</translation>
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
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Şifremi hatırla</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Kayıt ol</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Şifremi unuttum?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Şifre yanlış!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>Kullanıcı adı bulunamadı, lütfen kayıt olun!</translation>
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
        <translation>No,,Ad Soyad,Telefon,Zaman,Sil</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Hasta yönetimi</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Bugün</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Bu hafta</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Bu ay</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Tümü</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Yıldızlı hastalar</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncellenemedi</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Kaydedildi </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Güncellendi</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Hasta verileri içe/dışa aktarılıyor, lütfen işlem yapmayın!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Hasta verilerini seç</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>Hasta verisi yok!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Hasta verileri dışa aktarılıyor, lütfen işlem yapmayın!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>İçe aktarma mevcut verilerin üzerine yazar, dikkatli olun!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Hasta verileri içe aktarılıyor, lütfen işlem yapmayın!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Hasta verileri dışa aktarıldı</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Hasta verileri dışa aktarılamadı, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Hasta verileri içe aktarıldı; program 2 saniye içinde yeniden başlayacak!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Hasta verileri içe aktarılamadı, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Veriler alınamadı</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>İçe aktarma sırasında sensör duraklatıldı: çekim yapmayın.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>ZIP arşivi</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>Hasta verisi içe aktarımı başarısız oldu.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>Sensör ve veri kaydı duraklatıldı, lütfen programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Hasta verileri dışa aktarılamadı: disk dolu</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Hasta verileri dışa aktarılamadı: klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hasta kaydı başka yerde değiştirildi; yeniden yüklendi</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Hasta verileri dışa aktarılamadı: bu rapor dosyasının adı arşive kaydedilemiyor</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>Hasta listesi okunamadı.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>Dosya okunabilir bir ZIP arşivi değil ya da hasarlı.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>Arşiv, veri klasörünün dışını gösteren öğeler veya bağlantılar içeriyor.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>Arşivde hasta veritabanı yok; bu bir hasta verisi yedeği değil.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>Arşivdeki hasta veritabanı hasarlı veya eksik.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Bu arşivi içe aktarmak için diskte yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>Hasta verisi klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>Önceki hasta verisi içe aktarımı sonuçlanmadı, lütfen önce programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>Arşivdeki hasta veritabanı bu programın oluşturmadığı tablolar, görünümler veya tetikleyiciler içeriyor.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Yeni rapor</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Sayfa ekle</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Resim çerçevesi ekle</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Metin çerçevesi ekle</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Sayfa yapısı</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>Sayfaya sığdır</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Genişliğe sığdır</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Hasta no:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Yaş:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Şablon A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Şablon B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Şablon C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Şablonu kaydet</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Rapor yükle</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Ad Soyad:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Yaş:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Yazdırma başarısız</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Geçerli rapor kaydedilsin mi?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>Rapor okunamadı</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>Şablon kaydedilemedi</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>Bu bir klasör</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Dosya okunamıyor</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Çok fazla sayfa veya kutu</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Dosya bozuk</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>Şablon dosyası kullanılamıyor; şimdilik yerleşik şablonlar kullanılıyor</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Görüntü eksik</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Raporun bu görüntüleri gösterilemiyor:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Kaydedilemedi: bir metin kutusunda %1 karakterden fazlası var</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Kaydedilemedi: rapor yeniden açılamayacak kadar büyük</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>Şablon kaydedilemedi: disk dolu</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Kaydedilemedi: disk dolu</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>Şablon kaydedilemedi: klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Kaydedilemedi: klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Lütfen önce bir hasta seçin!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>编号,  ,姓名,电话,时间,删除</source>
        <translation>No,  ,Ad Soyad,Telefon,Zaman,Sil</translation>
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
        <translation>Geri al</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Orijinale dön</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Saat yönünde döndür</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Uzunluk ölçümü</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Metin notu</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Dikdörtgen notu</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Daire notu</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Büyüteç</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Görüntüyü sil</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Görüntüleme modu</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Endodonti</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Periodonti</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Kron</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Keskinleştir</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Gürültü azalt</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Hasta yönetimi</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Yeni hasta</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>Hasta no</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Alerjiler</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Sorumlu hekim</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Asistan</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>İlk muayene tarihi:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Sensör bağlı değil</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Daimi</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Süt dişleri</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Görüntü içe aktar</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Görüntü içe aktar</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Görüntü dışa aktar</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Görüntü dışa aktar</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Klinik bilgileri</translation>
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
        <translation>Cihaz kalibrasyonu</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Hazır metinler</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Uzunluk kalibrasyonu</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Lütfen önce kalibrasyon penceresini kapatın!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>Pencere zaten açık!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Lütfen önce cihaz penceresini kapatın!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>Görüntü yok!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Adres bilgisi yok</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Kavrel Görüntüleme Sistemi</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Lütfen önce bir hasta seçin!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>Görüntü yok!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Görüntü kaydedilemedi</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Görüntü kaydedildi</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Görüntü seç</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Görüntü dışa aktarıldı!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Görüntü dışa aktarılamadı!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Bu görüntü silinsin mi?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Sensör bağlı, lütfen bir diş seçin</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Görüntü aktarılıyor</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Pozlama bekleniyor.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Pozlama bekleniyor..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Pozlama bekleniyor...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Pozlama bekleniyor....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Pozlama bekleniyor.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Pozlama bekleniyor......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>Bu dil zaten kullanılıyor!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Dil değiştirildi. Yazılım yeniden başlatıldığında geçerli olur</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Dil değiştirilemedi!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>Ürün kılavuzu bulunamadı!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>No:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Muayene tarihi:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Doğum tarihi:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Görüntüler:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Diş:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Tanı:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Hekim telefonu:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Hekim:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Lütfen bir renk seçin</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Görüntü kaydedilmedi: görüntü klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Görüntü kaydedilmedi: disk dolu</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Görüntü kaydedilmedi: veritabanı okunamıyor</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Görüntü kaydedilmedi: görüntü hasarlı</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>Orijinal görüntü de kaydedilemedi.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>Orijinal görüntü şu adla kaydedildi: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Görüntü çok büyük (%1 × %2 piksel); en fazla %3 megapiksele izin verilir</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>Görüntü hasarlı</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Pozlama zaman aşımına uğradı, lütfen tekrar pozlayın</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Pozlama başarısız, lütfen yeniden pozlayın</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>Sensör düzeltmesi yazılamadı: görüntü düzeltilmeden kaydedildi</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>Yazılım güncelleme adresi ayarlanmamış</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>Yazılım güncelleme adresi geçersiz: yalnızca https adresleri açılır</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>Bu görüntünün hastası silindi: görüntü dosyalanmadı</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Görüntü çekim anındaki hastaya kaydedildi: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Görüntü kaydedilmedi: hasta verileri içe aktarılırken çekim kabul edilmez</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Görüntü dosyaları</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>JPEG görüntüsü</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>BMP görüntüsü</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Görüntü kaydedilmedi: veritabanı salt okunur</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Görüntü kaydedilmedi: veritabanı başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Görüntü kaydedilmedi: veritabanı hasarlı</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>Kullanım kılavuzu açılamadı: bu bilgisayarda PDF dosyalarını açan bir program yok. Kılavuzun yeri:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Görüntü kaydedilmedi: bellek yetersiz</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Bellek yetersiz: yapılmadı</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Bellek yetersiz: kalibre edilmedi</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Önceki adımlar bellek için bırakıldı</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hasta kaydı başka yerde değiştirildi; yeniden yüklendi</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Görüntü kaydedilmedi: sensör ve veri kaydı duraklatıldı, lütfen programı yeniden başlatın</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>Bu görüntünün hangi hastaya ait olduğu bilinmiyor: görüntü dosyalanmadı</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Önceki görüntü okunuyor, sensör henüz hazır değil</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>Hasta kaydı başka yerde değiştirildi; yazdıklarınız korundu</translation>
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
        <translation>Kullanıcı kaydı</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>Şifreler eşleşmiyor!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Şifreyi onaylayın:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Güvenlik sorusu 1: Kimlik numaranızın son dört hanesi nedir?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Güvenlik sorusu 2: Cep telefonu numaranızın son dört hanesi nedir?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Kayıt başarılı, lütfen giriş yapın</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Lütfen kayıt bilgilerini tamamlayın!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Kayıt ol</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>Kullanıcı adı zaten mevcut!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Veritabanı güncellenemedi, lütfen daha sonra tekrar deneyin!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Rapor yükle</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Rapor listesi</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Ad,Oluşturma tarihi,Güncelleme tarihi</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>Rapor seçilmedi!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Bazı eski rapor klasörleri düzenlenemedi; raporları şimdilik gösterilmiyor. Bir sonraki başlatmada yeniden denenecek.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Başlatılıyor…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Veritabanı dosyası hasarlı: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>Dosyaya dokunulmadı.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Bir kopya şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Lütfen teknik destekle iletişime geçin. Program kapanacak.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Veritabanı hatası</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Klasör hatası</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>Görüntü klasörü bulunamadı: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>Çalışma klasörüne yazılamıyor: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Veritabanı dosyası yok: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>Program kapanacak.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>Disk dolu, çalışma klasörüne yazılamıyor: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>Kilit dosyasının yerinde bir klasör var: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>Disk dolu, veritabanına yazılamıyor: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>Veritabanı salt okunur: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>Veritabanı başka bir program tarafından kullanılıyor: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>O programı kapatıp yeniden başlatın.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Veritabanı dosyası hasarlı: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>Klasöre yazılamıyor: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>Veritabanı okunamıyor: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>Veritabanı salt okunur</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>Veritabanı başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>Veritabanı hasarlı</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>Veritabanı okunamıyor</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Silinmedi: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Okunamadı: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Bu klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>Kayıt artık mevcut değil</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>Veritabanı yazılanları saklamadı</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Lütfen not metnini girin</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Metin notu</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Yeniden oku</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Sensör modeli:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Tetikleme modu:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Tetikleme dozu:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>Dosya bulunamadı, lütfen tekrar deneyin! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Kaydedildi </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Kalibrasyon dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Kalibrasyon dosyalarını seçin</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>Dosya içe aktarılamadı!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Dosyalar içe aktarıldı, lütfen ayarları kaydedin!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Kalibrasyon dosyaları</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>İçe aktarılıyor %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>Dosya bir kalibrasyon dosyası için fazla büyük!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>Kalibrasyon dosyası hasarlı, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>Kalibrasyon dosyasının ilk satırı fazladan karakterlerle bitiyor, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Kalibrasyon dosyasındaki kazançların hepsi sıfır, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>Kalibrasyon dosyasında ilk satırın bildirdiğinden az kazanç var, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>Kalibrasyon dosyasında kazançlardan sonra fazla veri var, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>Kalibrasyon dosyasında sayı olmayan kazançlar var, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>Kalibrasyon dosyasında %1 ile %2 aralığı dışında kazançlar var, içe aktarılmadı!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Kaydediliyor…</translation>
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
        <translation>Lütfen adı girin:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>Bilgi girilmedi!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Bilgileri değiştir</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Lütfen sorumlu hekimin adını girin:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Lütfen asistanın adını girin:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Lütfen klinik adını girin:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Lütfen klinik telefonunu girin:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Lütfen klinik adresini girin:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Hastayı düzenle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Hasta ayrıntıları</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Doğum tarihi:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alerjiler:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>İlk muayene tarihi:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Sorumlu hekim:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Asistan:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Randevu saati:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncellenemedi</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Kaydedildi </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Güncellendi</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hasta kaydı başka yerde değiştirildi; yeniden yüklendi</translation>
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
        <translation>Bilgilendirme</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Lütfen önce bir hasta seçin!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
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
        <translation>Yeni hasta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Alerjiler</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Sorumlu hekim</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Asistan</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Yıldızlı hastalar</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Aynı adda bir hasta zaten var. Yine de oluşturulsun mu?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Hasta oluşturulamadı</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Hasta oluşturuldu</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Hasta kaydı oluşturulamadı</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Hasta kaydı oluşturuldu</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Seçilmedi</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Lütfen cinsiyeti seçin!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Lütfen doğum tarihini seçin!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Hasta yönetimi</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Hasta verilerini içe aktar</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Hasta verilerini dışa aktar</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Hasta ayrıntıları</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Hasta no:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Doğum tarihi:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Alerjiler:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Sorumlu hekim:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Asistan:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>İlk muayene tarihi:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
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
        <translation>Bilgilendirme</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>Geçerli rapor kaydedilsin mi?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>

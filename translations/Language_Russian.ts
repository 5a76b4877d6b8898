<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Калибровка датчика</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Калибровка выполнена</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Подключение к устройству</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Ожидание экспозиции</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Обработка данных</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Калибровка завершена</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>Датчик не подключён</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>Остановка не нужна: датчик не выполняет экспозицию</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>Датчик уже выполнил экспозицию и принимает данные изображения</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Не удалось отправить команду остановки экспозиции</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Не удалось включить датчик</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Не удалось выключить датчик</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Не удалось настроить датчик</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Не удалось отправить команду экспозиции</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Не удалось создать внутренний поток приёма данных изображения</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Не удалось получить идентификатор датчика</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Неподдерживаемый тип датчика</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>Модуль обработки изображений не загружен</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Не удалось загрузить файл калибровки</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>Файл калибровки не существует</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Не удалось включить режим пониженного энергопотребления датчика</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Не удалось инициализировать датчик: нет файла конфигурации</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Не удалось запустить поток обнаружения устройства</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Файл калибровки не создан: входной параметр не задан</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Файл калибровки не создан: нет файлов RAW или они не открываются</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Файл калибровки не создан: ошибка алгоритма</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Не удалось установить режим калибровки!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Устройство не найдено!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Устройство отключено!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Другая ошибка</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Измерение длины</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Текстовая пометка</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Выберите инструмент для смены цвета</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Удалить пациента [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>Зуб : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>Неверный файл калибровки, выполните калибровку!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Измеренная длина:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Калибровка длины</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>Нет данных калибровки </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Калибровка выполнена </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Длина не измерена </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Клиника</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Телефон клиники</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Адрес клиники</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Клиника:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Телефон клиники:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Сведения о клинике</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Адрес не указан</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Система визуализации Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Обновлено </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Сохранено </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Не удалось получить данные</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Ошибка обновления</translation>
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
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>Последние четыре цифры вашего удостоверения личности?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>Последние четыре цифры вашего номера мобильного телефона?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Восстановить пароль</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Ответьте на оба вопроса!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Неверный ответ!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Ваш номер телефона?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Слишком много попыток. Повторите через 15 минут!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Ваш новый пароль:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Шаблоны текста</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Ошибка сохранения, повторите попытку!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Прочитать снова</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>Не удалось прочитать шаблоны текста.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>Данные пациентов, заменённые при импорте, сохранены в: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Импорт данных пациентов не завершён</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>Последний импорт данных пациентов был прерван.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>Не удалось полностью вернуть прежние данные.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Обратитесь в техническую поддержку. Программа будет закрыта.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>Последний импорт данных пациентов не удался.</translation>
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
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>Пользователь не найден, зарегистрируйтесь!</translation>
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
        <translation>№,,ФИО,Телефон,Время,Удалить</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Пациенты</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Сегодня</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Эта неделя</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Этот месяц</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Все</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Отмеченные</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Сохранено </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Идёт импорт/экспорт данных пациентов, не выполняйте никаких действий!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Выбор данных пациентов</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>Нет данных пациентов!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Идёт экспорт данных пациентов, не выполняйте никаких действий!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>Импорт перезапишет существующие данные, действуйте осторожно!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Идёт импорт данных пациентов, не выполняйте никаких действий!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Данные пациентов экспортированы</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Не удалось экспортировать данные пациентов, повторите попытку!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Данные пациентов импортированы; программа перезапустится через 2 секунды!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Не удалось импортировать данные пациентов, повторите попытку!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Не удалось получить данные</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>Во время импорта датчик приостановлен: не делайте снимков.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>Архив ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>Импорт данных пациентов не удался.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>Датчик и сохранение данных приостановлены, перезапустите программу.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Не удалось экспортировать данные пациентов: диск заполнен</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Не удалось экспортировать данные пациентов: папка недоступна для записи</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Данные пациента изменены в другом окне; загружены заново</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Не удалось экспортировать данные пациентов: имя этого файла отчёта нельзя сохранить в архиве</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>Не удалось прочитать список пациентов.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>Файл не является читаемым ZIP-архивом или повреждён.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>Архив содержит записи или ссылки, указывающие за пределы папки данных.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>В архиве нет базы данных пациентов; это не резервная копия данных пациентов.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>База данных пациентов в архиве повреждена или неполна.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Недостаточно свободного места на диске для импорта этого архива.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>Не удаётся записать в папку данных пациентов.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>Предыдущий импорт данных пациентов не завершён, сначала перезапустите программу.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>База данных пациентов в архиве содержит таблицы, представления или триггеры, которые эта программа не создаёт.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Новый отчёт</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Добавить поле изображения</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Добавить текстовое поле</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>По странице</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>№ пациента:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>ФИО:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Шаблон A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Шаблон B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Шаблон C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Загрузить отчёт</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> ФИО:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Возраст:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Сохранить текущий отчёт?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>Не удалось прочитать отчёт</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>Не удалось сохранить шаблон</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Слишком много страниц или полей</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>Файл шаблонов нельзя использовать; пока используются встроенные шаблоны</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Изображение отсутствует</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Эти изображения отчёта нельзя показать:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Ошибка сохранения: в текстовом поле больше %1 символов</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Ошибка сохранения: отчёт слишком велик, чтобы открыть его снова</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>Не удалось сохранить шаблон: диск заполнен</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Ошибка сохранения: диск заполнен</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>Не удалось сохранить шаблон: папка недоступна для записи</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Ошибка сохранения: папка недоступна для записи</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Сначала выберите пациента!</translation>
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
        <translation>№,  ,ФИО,Телефон,Время,Удалить</translation>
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
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Вернуть исходное</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Повернуть по часовой</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Измерение длины</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Текстовая пометка</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Эндодонтия</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Пародонт</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Коронка</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Пациенты</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>№ пациента</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Аллергии</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Лечащий врач</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Ассистент</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>Дата первичного приёма:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Датчик не подключён</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Постоянные</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Молочные</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Импорт снимка</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Импорт снимка</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Экспорт снимка</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Экспорт снимка</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Сведения о клинике</translation>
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
        <translation>Калибровка датчика</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Шаблоны текста</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Калибровка длины</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Сначала закройте окно калибровки!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>Окно уже открыто!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Сначала закройте окно устройства!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>Нет снимков!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Адрес не указан</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Система визуализации Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Сначала выберите пациента!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>Нет снимков!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Не удалось сохранить снимок</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Выбор снимка</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Снимок экспортирован!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Не удалось экспортировать снимок!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Удалить этот снимок?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Датчик подключён, выберите зуб</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Передача снимка</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Ожидание экспозиции.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Ожидание экспозиции..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Ожидание экспозиции...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Ожидание экспозиции....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Ожидание экспозиции.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Ожидание экспозиции......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>Этот язык уже выбран!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Язык изменён. Он будет применён после перезапуска программы</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Не удалось сменить язык!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>Руководство не найдено!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>№:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>ФИО:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Дата обследования:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Снимки:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Телефон врача:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Врач:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Свой текст</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Изображение не сохранено: нет записи в папку изображений</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Изображение не сохранено: диск заполнен</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Изображение не сохранено: не удаётся прочитать базу данных</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Изображение не сохранено: изображение повреждено</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>Исходное изображение также не удалось сохранить.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>Исходное изображение сохранено как: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Изображение слишком большое (%1 × %2 пикселей); допускается не более %3 мегапикселей</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>Изображение повреждено</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Время ожидания истекло, повторите снимок</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Снимок не получен, повторите экспозицию</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>Не удалось записать коррекцию датчика: изображение сохранено без коррекции</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>Адрес обновления программы не задан</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>Неверный адрес обновления программы: открываются только адреса https</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>Пациент этого снимка удалён: снимок не сохранён в карту</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Снимок сохранён для пациента на момент съёмки: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Изображение не сохранено: во время импорта данных пациентов снимки не принимаются</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Файлы снимков</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>Снимок JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>Снимок BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Изображение не сохранено: база данных только для чтения</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Изображение не сохранено: база данных используется другой программой</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Изображение не сохранено: база данных повреждена</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>Не удалось открыть руководство пользователя: на этом компьютере нет программы для файлов PDF. Руководство находится здесь:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Изображение не сохранено: недостаточно памяти</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Недостаточно памяти: не выполнено</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Недостаточно памяти: не откалибровано</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Прежние шаги освобождены ради памяти</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Данные пациента изменены в другом окне; загружены заново</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Изображение не сохранено: датчик и сохранение данных приостановлены, перезапустите программу</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>Неизвестно, чей это снимок: снимок не сохранён в карту</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Считывается предыдущий снимок, датчик не готов</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>Данные пациента изменены в другом окне; введённое сохранено</translation>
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
        <translation>Регистрация пользователя</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Подтвердите пароль:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Контрольный вопрос 1: последние четыре цифры вашего удостоверения личности?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Контрольный вопрос 2: последние четыре цифры вашего номера мобильного телефона?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Регистрация выполнена, войдите в систему</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Заполните все поля регистрации!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>Такой пользователь уже существует!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Ошибка обновления базы данных, повторите попытку позже!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Загрузить отчёт</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Список отчётов</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Название,Дата создания,Дата изменения</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>Отчёт не выбран!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Не удалось упорядочить некоторые старые папки отчётов; их отчёты пока не показываются. Повторная попытка будет при следующем запуске.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Запуск…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Файл базы данных повреждён: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Копия сохранена в: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Обратитесь в техническую поддержку. Программа будет закрыта.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Ошибка папки</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>Папка изображений отсутствует: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>Нет доступа на запись в рабочую папку: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Файл базы данных отсутствует: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>Программа будет закрыта.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>Диск заполнен, запись в рабочую папку невозможна: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>На месте файла блокировки находится папка: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>Диск заполнен, запись в базу данных невозможна: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>База данных только для чтения: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>База данных используется другой программой: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Закройте эту программу и запустите снова.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Файл базы данных повреждён: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>Нет доступа на запись в папку: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>Не удаётся прочитать базу данных: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>База данных только для чтения</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>База данных используется другой программой</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>База данных повреждена</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>Не удаётся прочитать базу данных</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Не удалено: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Не удаётся записать в эту папку</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>Запись больше не существует</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>База данных не сохранила записанное</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Введите текст пометки</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Текстовая пометка</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Прочитать снова</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Модель датчика:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Режим запуска:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Доза срабатывания:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>Файл не найден, повторите попытку! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Сохранено </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Импорт файлов калибровки</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Выбор файлов калибровки</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>Не удалось импортировать файл!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Файлы импортированы, сохраните настройки!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Файлы калибровки</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Импорт %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>Файл слишком велик для файла калибровки!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>Файл калибровки повреждён и не импортирован!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>Первая строка файла калибровки заканчивается лишними символами; файл не импортирован!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Все коэффициенты усиления в файле калибровки равны нулю; файл не импортирован!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>В файле калибровки меньше коэффициентов усиления, чем указано в первой строке; файл не импортирован!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>В файле калибровки после коэффициентов усиления есть лишние данные; файл не импортирован!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>В файле калибровки есть коэффициенты усиления, не являющиеся числами; файл не импортирован!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>В файле калибровки есть коэффициенты усиления вне диапазона от %1 до %2; файл не импортирован!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Сохранение…</translation>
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
        <translation>Введите ФИО:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>Данные не введены!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Введите ФИО лечащего врача:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Введите ФИО ассистента:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Введите название клиники:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Введите телефон клиники:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Введите адрес клиники:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Изменить данные пациента</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Карта пациента</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>ФИО:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Аллергии:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Дата первичного приёма:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Лечащий врач:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Ассистент:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Время приёма:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Сохранено </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Данные пациента изменены в другом окне; загружены заново</translation>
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
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Сначала выберите пациента!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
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
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Аллергии</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Лечащий врач</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Ассистент</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Отмеченные</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Пациент с таким именем уже существует. Всё равно создать?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Не удалось создать пациента</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Пациент создан</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Не удалось создать медицинскую карту</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Медицинская карта создана</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Выберите пол!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Выберите дату рождения!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Пациенты</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Импорт данных пациентов</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Экспорт данных пациентов</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Карта пациента</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>№ пациента:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>ФИО:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Аллергии:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Лечащий врач:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Ассистент:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Дата первичного приёма:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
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
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>Сохранить текущий отчёт?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>

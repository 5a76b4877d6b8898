<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Device Calibration</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Calibration succeeded</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Connecting to the device</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Waiting for exposure</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Processing data</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Calibration complete</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>The detector is not connected</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>No need to stop because the detector is not exposing</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>The detector already exposed and is receiving image data</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Failed to send STOP_EXPOSURE command</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Failed to turn on detector</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Failed to turn off detector</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Failed to configure detector</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Failed to send EXPOSURE command</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Failed to create internal receive image data thread</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Failed to get detector id</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Unsupported detector type</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>Image process module is not loaded</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Failed to load calibration file</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>Calibration file does not exist</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Failed to set low power mode for the detector</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Failed to init detector, reason: Configuration file doesn&apos;t exist</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Failed to start device detect thread</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Failed to generate calibration file, reason: Input parameter is NULL</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Failed to generate calibration file, reason: No raw files or failed to open raw files</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Failed to generate calibration file, reason: Algorithm returns error</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Failed to set the calibration mode!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Device not found!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Device disconnected!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Other error</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Length Measurement</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Angle Measurement</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Text Annotation</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Rectangle Annotation</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Circle Annotation</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Select the tool whose color to change</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Are you sure you want to delete patient [</translation>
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
        <translation>Tooth : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>The calibration file is invalid, please calibrate!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Measured length:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Length Calibration</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>No calibration data </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Calibrated </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>No length measured </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Clinic</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Clinic Phone</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Clinic Address</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Clinic:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Clinic Phone:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Clinic Information</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>No address information</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Kavrel Imaging System</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Updated </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Failed to get data</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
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
        <translation>Password Recovery</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>What are the last four digits of your ID card?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>What are the last four digits of your phone number?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Recover Password</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Please answer both questions!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Wrong answer!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Your phone number:</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Too many attempts. Please try again in 15 minutes!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Your new password is:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Preset Texts</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Save failed, please try again!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>The preset texts could not be read.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>The patient data replaced by the import are kept in: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Patient data import not finished</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>The last patient data import was interrupted.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>The previous data could not all be put back.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Please contact technical support. The program will close.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>The last patient data import failed.</translation>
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
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>The user name does not exist, please register!</translation>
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
        <translation>ID,,Name,Phone,Time,Delete</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Patient Management</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Today</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   This Week</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   This Month</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   All</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Starred</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Patient data import/export in progress. Please wait!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>No matching records found</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Select Patient Data</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>No patient data!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Exporting patient data. Please wait!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>Importing data overwrites the existing data. Please proceed with caution!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Importing patient data. Please wait!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Patient data exported</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Patient data export failed, please try again!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Patient data imported. The software restarts in 2 seconds to apply it!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Patient data import failed, please try again!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Failed to get data</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>The sensor is paused during the import: do not expose.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>ZIP archive</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>Patient data import failed.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>The sensor and data saving are paused, please restart the program.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Patient data export failed: the disk is full</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Patient data export failed: the folder is not writable</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Patient record was changed elsewhere; reloaded</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Patient data export failed: this report file&apos;s name cannot be stored in the archive</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>The patient list could not be read.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>The file is not a readable ZIP archive, or it is damaged.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>The archive holds entries or links that point outside the data folder.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>The archive holds no patient database; it is not a patient data backup.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>The patient database in the archive is damaged or incomplete.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Not enough free disk space to import this archive.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>The patient data folder cannot be written.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>The earlier patient data import is not settled, please restart the program first.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>The patient database in the archive holds tables, views or triggers this program does not create.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Print Report</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>New Report</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Add Image Box</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Add Text Box</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>Fit Height</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Patient ID:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Template A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Template B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Template C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Save Template</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Load Report</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Name:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Age:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Save the current report?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>The report could not be read</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>The template could not be saved</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Too many pages or boxes</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>The file is damaged</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>The template file cannot be used; the built-in templates are used for now</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Image missing</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>These images of the report cannot be shown:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Save failed: a text box holds more than %1 characters</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Save failed: the report is too large to be opened again</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>The template could not be saved: the disk is full</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Save failed: the disk is full</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>The template could not be saved: the folder is not writable</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Save failed: the folder is not writable</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Please select a patient first!</translation>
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
        <translation>ID,  ,Name,Phone,Time,Delete</translation>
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
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Restore Original</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Rotate Clockwise</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Length Measurement</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Angle Measurement</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Text Annotation</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Rectangle Annotation</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Circle Annotation</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Delete Image</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Display Mode</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Root Canal</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Periodontal</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Crown</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Patient Management</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>New Patient</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Allergies</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Attending Doctor</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Nurse</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>First Visit Date:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Sensor not connected</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Adult</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Clinic Information</translation>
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
        <translation>Device Calibration</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Preset Texts</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Color Settings</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Length Calibration</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Please close the calibration window first!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>The window is already open!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Please close the device window first!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>No image!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>No address information</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Kavrel Imaging System</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Please select a patient first!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>No image!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Failed to create the image record</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Image record created</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Image exported!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Image export failed!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Delete this image?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Sensor connected, please select a tooth</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Transferring image</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Waiting for exposure.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Waiting for exposure..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Waiting for exposure...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Waiting for exposure....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Waiting for exposure.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Waiting for exposure......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>This language is already in use!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Language switched. Restart the software to apply it</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Failed to switch the language!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>No product manual found!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Exam Date:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Image Information:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Tooth:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Diagnosis:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Doctor&apos;s Phone:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Doctor&apos;s Name:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Image not saved: the image folder cannot be written</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Image not saved: the disk is full</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Image not saved: the database cannot be read</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Image not saved: the image is damaged</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>The original image could not be saved either.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>The original image was saved as: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Image too large (%1 × %2 pixels); at most %3 megapixels are allowed</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>The image is damaged</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Exposure timed out, please expose again</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Exposure failed, please expose again</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>The sensor correction could not be written: the image was stored uncorrected</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>No software update address is set</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>The software update address is invalid: only https addresses are opened</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>The patient of this image was deleted: the image was not filed</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Image stored for the patient at the time of the exposure: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Image not saved: exposures are not accepted while patient data is imported</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Image files</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>JPEG image</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>BMP image</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Image not saved: the database is read-only</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Image not saved: the database is in use by another program</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Image not saved: the database is damaged</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>The user manual could not be opened: no program on this computer opens PDF files. The manual is here:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Image not saved: out of memory</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Out of memory: not done</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Out of memory: not calibrated</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Earlier steps were freed to save memory</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Patient record was changed elsewhere; reloaded</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Image not saved: the sensor and data saving are paused, please restart the program</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>The patient of this image is unknown: the image was not filed</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Still reading the previous image, sensor not ready</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>Patient record was changed elsewhere; your typing was kept</translation>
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
        <translation>User Registration</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>The passwords do not match!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Security question 1: What are the last four digits of your ID card?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Security question 2: What are the last four digits of your phone number?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Registered successfully, please log in again</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Please complete the registration information!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>The user name already exists!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Database update failed, please try again later!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Load Report</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Report List</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Name,Date Created,Date Updated</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>No report selected!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Some old report folders could not be sorted out; their reports are not shown for now. This is tried again at the next start.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Starting…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Database file damaged: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>The file was left unchanged.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>A copy was saved to: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Please contact technical support. The program will close.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Folder error</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>The image folder is missing: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>The working folder is not writable: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>The database file is missing: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>The program will close.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>The disk is full, the working folder cannot be written: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>A folder stands where the lock file belongs: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>The disk is full, the database cannot be written: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>The database is read-only: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>The database is in use by another program: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Close that program and start again.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Database file damaged: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>The folder is not writable: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>The database cannot be read: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>The database is read-only</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>The database is in use by another program</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>The database is damaged</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>The database cannot be read</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Not deleted: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Could not read: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Cannot write to this folder</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>The record no longer exists</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>The database did not keep what was written</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Please enter the annotation text</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Text Annotation</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Read again</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Sensor model:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Trigger mode:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Trigger dose:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>The file does not exist, please try again! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Import Calibration Files</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Select Calibration Files</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>File import failed!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Files imported, please save the settings!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Calibration files</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Importing %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>The file is too large for a calibration file!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>The calibration file is damaged and was not imported!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>The calibration file&apos;s first line ends with extra characters and was not imported!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>The calibration file&apos;s gains are all zero; it was not imported!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>The calibration file holds fewer gains than its first line announces and was not imported!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>The calibration file has extra data after its gains and was not imported!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>The calibration file has gains that are not numbers and was not imported!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>The calibration file has gains outside %1 to %2 and was not imported!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Saving…</translation>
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
        <translation>Please enter the name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>The input is empty!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Change Information</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Please enter the attending doctor&apos;s name:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Please enter the nurse&apos;s name:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Please enter the clinic name:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Please enter the clinic phone number:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Please enter the clinic address:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Edit Patient</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Patient Details</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Allergies:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>First Visit Date:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Attending Doctor:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Nurse:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Appointment Time:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Patient record was changed elsewhere; reloaded</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Please select a patient first!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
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
        <translation>New Patient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Allergies</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Attending Doctor</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Nurse</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Starred</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>A patient with the same name already exists. Create anyway?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Failed to create the patient</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Patient created</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Failed to create the medical record</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Medical record created</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Not chosen</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Please choose the gender!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Please choose the date of birth!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Patient Management</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Import Patient Data</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Export Patient Data</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Patient Details</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Patient ID:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Allergies:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Attending Doctor:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Nurse:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>First Visit Date:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>Save the current report?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种植体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Forget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码找回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的密码是: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>编号,,姓名,电话,时间,删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   本周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   本月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>编号,  ,姓名,电话,时间,删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种植体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牙周</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对比度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锐化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去噪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>护士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>عربي</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugués</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>فارسی</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pусский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiếng Việt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Register</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>doctorname</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>message</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>new_patient</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>护士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Hiệu chuẩn thiết bị</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Hiệu chuẩn thành công</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Bắt đầu hiệu chuẩn</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Đang kết nối thiết bị</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>Đang chờ chụp</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Đang xử lý dữ liệu</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Hiệu chuẩn hoàn tất</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>Cảm biến chưa kết nối</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>Không cần dừng vì cảm biến không ở trạng thái chụp</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>Cảm biến đã chụp xong và đang nhận dữ liệu ảnh</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Không gửi được lệnh dừng chụp</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Không bật được cảm biến</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Không tắt được cảm biến</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Không cấu hình được cảm biến</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Không gửi được lệnh chụp</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Không tạo được luồng nội bộ nhận dữ liệu ảnh</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Không lấy được mã cảm biến</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Loại cảm biến không được hỗ trợ</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>Chưa tải mô-đun xử lý ảnh</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Không tải được tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>Tệp hiệu chuẩn không tồn tại</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Không đặt được chế độ tiết kiệm điện cho cảm biến</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Không khởi tạo được cảm biến, lý do: không có tệp cấu hình</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Không khởi động được luồng phát hiện thiết bị</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Không tạo được tệp hiệu chuẩn, lý do: tham số đầu vào rỗng</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Không tạo được tệp hiệu chuẩn, lý do: không có tệp thô hoặc không mở được</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Không tạo được tệp hiệu chuẩn, lý do: thuật toán trả về lỗi</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Không đặt được chế độ hiệu chuẩn!</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Không tìm thấy thiết bị!</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Thiết bị đã ngắt kết nối!</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Lỗi khác</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Đo chiều dài</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Bút vẽ</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Chú thích văn bản</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Chú thích hình chữ nhật</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Chú thích hình tròn</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Trụ implant</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Chọn công cụ cần đổi màu</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Bạn có chắc muốn xóa bệnh nhân [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>] không?</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>Răng số : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>Tệp hiệu chuẩn không hợp lệ, vui lòng hiệu chuẩn!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Chiều dài đo được:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Hiệu chỉnh chiều dài</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>Không có dữ liệu hiệu chỉnh </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Hiệu chỉnh thành công </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Chưa đo chiều dài </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Phòng khám</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Số điện thoại phòng khám</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Địa chỉ phòng khám</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Phòng khám:</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Số điện thoại phòng khám:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Thông tin phòng khám</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Chưa có địa chỉ</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Hệ thống hình ảnh Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Đã cập nhật </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Đã lưu </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Lấy dữ liệu thất bại</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Cập nhật thất bại</translation>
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
        <translation>Khôi phục mật khẩu</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>Bốn số cuối của CMND/CCCD của bạn là gì?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>Bốn số cuối số điện thoại di động của bạn là gì?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Lấy lại mật khẩu</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Vui lòng trả lời đầy đủ cả hai câu hỏi!</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Câu trả lời không đúng!</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Số điện thoại của bạn?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Thử quá nhiều lần. Vui lòng thử lại sau 15 phút!</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Mật khẩu mới của bạn là:</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Văn bản soạn sẵn</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Lưu thất bại, vui lòng thử lại!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Soạn sẵn %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Đọc lại</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>Không đọc được văn bản soạn sẵn.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>Dữ liệu bệnh nhân bị thay thế khi nhập được lưu tại: %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Nhập dữ liệu bệnh nhân chưa hoàn tất</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>Lần nhập dữ liệu bệnh nhân trước đã bị gián đoạn.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>Không thể khôi phục toàn bộ dữ liệu trước đó.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Vui lòng liên hệ hỗ trợ kỹ thuật. Chương trình sẽ đóng.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>Lần nhập dữ liệu bệnh nhân gần nhất đã thất bại.</translation>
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
        <translation>Tên đăng nhập:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ghi nhớ mật khẩu</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Sai mật khẩu!</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>Tên đăng nhập không tồn tại, vui lòng đăng ký!</translation>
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
        <translation>Mã số,,Họ tên,Điện thoại,Thời gian,Xóa</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Quản lý bệnh nhân</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Hôm nay</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Tuần này</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Tháng này</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Tất cả</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Bệnh nhân gắn sao</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Đã lưu </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Đang nhập/xuất dữ liệu bệnh nhân, vui lòng không thao tác!</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Chọn dữ liệu bệnh nhân</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>Không có dữ liệu bệnh nhân!</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Đang xuất dữ liệu bệnh nhân, vui lòng không thao tác!</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>Nhập dữ liệu sẽ ghi đè dữ liệu hiện có, hãy thận trọng!</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Đang nhập dữ liệu bệnh nhân, vui lòng không thao tác!</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Đã xuất dữ liệu bệnh nhân</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Xuất dữ liệu bệnh nhân thất bại, vui lòng thử lại!</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Đã nhập dữ liệu bệnh nhân; chương trình sẽ khởi động lại sau 2 giây!</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Nhập dữ liệu bệnh nhân thất bại, vui lòng thử lại!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Lấy dữ liệu thất bại</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>Cảm biến tạm dừng trong khi nhập: không chụp.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>Tệp nén ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>Nhập dữ liệu bệnh nhân thất bại.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>Cảm biến và việc lưu dữ liệu đã tạm dừng, vui lòng khởi động lại chương trình.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Xuất dữ liệu bệnh nhân thất bại: ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Xuất dữ liệu bệnh nhân thất bại: không ghi được vào thư mục</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hồ sơ bệnh nhân đã được sửa ở nơi khác; đã tải lại</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Xuất dữ liệu bệnh nhân thất bại: không thể lưu tên tệp báo cáo này vào tệp nén</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>Không đọc được danh sách bệnh nhân.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>Tệp không phải là tệp nén ZIP đọc được hoặc đã bị hỏng.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>Tệp nén chứa mục hoặc liên kết trỏ ra ngoài thư mục dữ liệu.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>Tệp nén không có cơ sở dữ liệu bệnh nhân; đây không phải bản sao lưu dữ liệu bệnh nhân.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>Cơ sở dữ liệu bệnh nhân trong tệp nén bị hỏng hoặc không đầy đủ.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Không đủ dung lượng đĩa trống để nhập tệp nén này.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>Không thể ghi vào thư mục dữ liệu bệnh nhân.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>Lần nhập dữ liệu bệnh nhân trước chưa được xử lý xong, vui lòng khởi động lại chương trình trước.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>Cơ sở dữ liệu bệnh nhân trong tệp nén chứa bảng, khung nhìn hoặc trigger mà chương trình này không tạo.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>In báo cáo</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Báo cáo mới</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Thêm trang</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Xóa trang</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Thêm khung hình ảnh</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Thêm khung văn bản</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Thiết lập trang</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>Vừa trang</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Vừa chiều rộng</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Mã bệnh nhân:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Họ tên:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Tuổi:</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Mẫu A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Mẫu B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Mẫu C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Lưu mẫu</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Lưu báo cáo</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Tải báo cáo</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Họ tên:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Tuổi:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>In thất bại</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Lưu báo cáo hiện tại?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>Không đọc được báo cáo</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>Lưu mẫu thất bại</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Tệp không tồn tại</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>Đó là một thư mục</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Không thể đọc tệp</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Quá nhiều trang hoặc khung</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Tệp bị hỏng</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>Không thể dùng tệp mẫu; tạm thời dùng các mẫu có sẵn</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Thiếu ảnh</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Không thể hiển thị các ảnh này của báo cáo:</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Lưu thất bại: một ô văn bản có hơn %1 ký tự</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Lưu thất bại: báo cáo quá lớn để mở lại</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>Không lưu được mẫu: ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Lưu thất bại: ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>Không lưu được mẫu: không ghi được vào thư mục</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Lưu thất bại: không ghi được vào thư mục</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Vui lòng chọn bệnh nhân trước!</translation>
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
        <translation>Mã số,  ,Họ tên,Điện thoại,Thời gian,Xóa</translation>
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
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Khôi phục ảnh gốc</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Xoay phải</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Đo chiều dài</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Chú thích văn bản</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Bút vẽ</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Chú thích hình chữ nhật</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Chú thích hình tròn</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Trụ implant</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Kính lúp</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Xóa ảnh</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Nội nha</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Nha chu</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Thân răng</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Làm nét</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Khử nhiễu</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Đảo màu</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Quản lý bệnh nhân</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Bệnh nhân mới</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm mới</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>Mã bệnh nhân</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Tiền sử dị ứng</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Bác sĩ điều trị</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Phụ tá</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>Ngày khám đầu:</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Cảm biến chưa kết nối</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Răng vĩnh viễn</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Răng sữa</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Nhập ảnh</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Nhập ảnh</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Xuất ảnh</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Xuất ảnh</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Thông tin phòng khám</translation>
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
        <translation>Hiệu chuẩn thiết bị</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Văn bản soạn sẵn</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Hiệu chỉnh chiều dài</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Vui lòng đóng cửa sổ hiệu chuẩn trước!</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>Cửa sổ đã được mở!</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Vui lòng đóng cửa sổ thiết bị trước!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>Không có ảnh!</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Chưa có địa chỉ</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Hệ thống hình ảnh Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Vui lòng chọn bệnh nhân trước!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>Không có ảnh!</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Lưu ảnh thất bại</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Đã lưu ảnh</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Đã xuất ảnh!</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Xuất ảnh thất bại!</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Xóa ảnh này?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Cảm biến đã kết nối, vui lòng chọn răng</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Đang truyền ảnh</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>Đang chờ chụp.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>Đang chờ chụp..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>Đang chờ chụp...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>Đang chờ chụp....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>Đang chờ chụp.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>Đang chờ chụp......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>Ngôn ngữ này đang được sử dụng!</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Đã đổi ngôn ngữ. Thay đổi có hiệu lực sau khi khởi động lại phần mềm</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Đổi ngôn ngữ thất bại!</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>Không tìm thấy hướng dẫn sử dụng!</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>Mã số:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Họ tên:</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Ngày khám:</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Ngày sinh:</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Răng số:</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Chẩn đoán:</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Điện thoại bác sĩ:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Bác sĩ:</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Vui lòng chọn màu</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Chưa lưu ảnh: không thể ghi vào thư mục ảnh</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Chưa lưu ảnh: ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Chưa lưu ảnh: không đọc được cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Chưa lưu ảnh: ảnh bị hỏng</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>Cũng không thể lưu ảnh gốc.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>Ảnh gốc đã được lưu thành: %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Ảnh quá lớn (%1 × %2 điểm ảnh); cho phép tối đa %3 megapixel</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>Ảnh bị hỏng</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Hết thời gian chờ chụp, vui lòng chụp lại</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Chụp thất bại, vui lòng chụp lại</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>Không ghi được hiệu chỉnh cảm biến: ảnh đã được lưu chưa hiệu chỉnh</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>Chưa đặt địa chỉ cập nhật phần mềm</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>Địa chỉ cập nhật phần mềm không hợp lệ: chỉ mở địa chỉ https</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>Bệnh nhân của ảnh này đã bị xóa: ảnh không được lưu vào hồ sơ</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Đã lưu ảnh cho bệnh nhân tại thời điểm chụp: %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Chưa lưu ảnh: không nhận chụp trong khi nhập dữ liệu bệnh nhân</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Tệp ảnh</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>Ảnh JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>Ảnh BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Chưa lưu ảnh: cơ sở dữ liệu chỉ đọc</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Chưa lưu ảnh: cơ sở dữ liệu đang được chương trình khác sử dụng</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Chưa lưu ảnh: cơ sở dữ liệu bị hỏng</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>Không mở được hướng dẫn sử dụng: máy tính này không có chương trình mở tệp PDF. Hướng dẫn nằm tại:</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Chưa lưu ảnh: không đủ bộ nhớ</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Không đủ bộ nhớ: chưa thực hiện</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Không đủ bộ nhớ: chưa hiệu chỉnh</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Các bước trước đã được giải phóng để tiết kiệm bộ nhớ</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hồ sơ bệnh nhân đã được sửa ở nơi khác; đã tải lại</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Chưa lưu ảnh: cảm biến và việc lưu dữ liệu đã tạm dừng, vui lòng khởi động lại chương trình</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>Không xác định được bệnh nhân của ảnh này: ảnh không được lưu vào hồ sơ</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Đang đọc ảnh trước, cảm biến chưa sẵn sàng</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>Hồ sơ bệnh nhân đã được sửa ở nơi khác; nội dung bạn nhập được giữ lại</translation>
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
        <translation>Đăng ký người dùng</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Tên đăng nhập:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>Mật khẩu không khớp!</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Xác nhận mật khẩu:</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Câu hỏi bảo mật 1: Bốn số cuối của CMND/CCCD của bạn là gì?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Câu hỏi bảo mật 2: Bốn số cuối số điện thoại di động của bạn là gì?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Đăng ký thành công, vui lòng đăng nhập lại</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Vui lòng điền đầy đủ thông tin đăng ký!</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>Tên đăng nhập đã tồn tại!</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Cập nhật cơ sở dữ liệu thất bại, vui lòng thử lại sau!</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Tải báo cáo</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Danh sách báo cáo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Tên,Ngày tạo,Ngày cập nhật</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>Chưa chọn báo cáo!</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Không thể sắp xếp một số thư mục báo cáo cũ; các báo cáo trong đó tạm thời không được hiển thị. Sẽ thử lại ở lần khởi động sau.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Đang khởi động…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Tệp cơ sở dữ liệu bị hỏng: %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>Tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Đã lưu một bản sao tại: %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Vui lòng liên hệ hỗ trợ kỹ thuật. Chương trình sẽ đóng.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Lỗi cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Lỗi thư mục</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>Không tìm thấy thư mục hình ảnh: %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>Không thể ghi vào thư mục làm việc: %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Không tìm thấy tệp cơ sở dữ liệu: %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>Chương trình sẽ đóng.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>Ổ đĩa đã đầy, không thể ghi vào thư mục làm việc: %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>Một thư mục chiếm chỗ của tệp khóa: %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>Ổ đĩa đã đầy, không thể ghi cơ sở dữ liệu: %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>Cơ sở dữ liệu chỉ đọc: %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>Cơ sở dữ liệu đang được chương trình khác sử dụng: %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Hãy đóng chương trình đó rồi khởi động lại.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Tệp cơ sở dữ liệu bị hỏng: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>Không thể ghi vào thư mục: %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>Không thể đọc cơ sở dữ liệu: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>Cơ sở dữ liệu chỉ đọc</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>Cơ sở dữ liệu đang được chương trình khác sử dụng</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>Cơ sở dữ liệu bị hỏng</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>Không đọc được cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Chưa lưu: %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Chưa xóa: %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Không đọc được: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Không đủ bộ nhớ</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Không thể ghi vào thư mục này</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>Bản ghi không còn tồn tại</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>Cơ sở dữ liệu không giữ lại nội dung đã ghi</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Vui lòng nhập nội dung chú thích</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Chú thích văn bản</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Đọc lại</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Loại cảm biến:</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Chế độ kích hoạt:</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Liều kích hoạt:</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>Tệp không tồn tại, vui lòng thử lại! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Đã lưu </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Nhập tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Chọn tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>Nhập tệp thất bại!</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Đã nhập tệp, vui lòng lưu cài đặt!</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Đang nhập %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>Tệp quá lớn, không phải tệp hiệu chuẩn!</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>Tệp hiệu chuẩn bị hỏng, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>Dòng đầu của tệp hiệu chuẩn có ký tự thừa ở cuối, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Các hệ số khuếch đại trong tệp hiệu chuẩn đều bằng không, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>Tệp hiệu chuẩn có ít hệ số khuếch đại hơn số mà dòng đầu ghi, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>Tệp hiệu chuẩn có dữ liệu thừa sau các hệ số khuếch đại, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>Tệp hiệu chuẩn có hệ số khuếch đại không phải là số, chưa được nhập!</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>Tệp hiệu chuẩn có hệ số khuếch đại nằm ngoài khoảng %1 đến %2, chưa được nhập!</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Đang lưu…</translation>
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
        <translation>Vui lòng nhập họ tên:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>Chưa nhập thông tin!</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Thay đổi thông tin</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Vui lòng nhập tên bác sĩ điều trị:</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Vui lòng nhập tên phụ tá:</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Vui lòng nhập tên phòng khám:</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Vui lòng nhập số điện thoại phòng khám:</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Vui lòng nhập địa chỉ phòng khám:</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Sửa thông tin bệnh nhân</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Chi tiết bệnh nhân</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Họ tên:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Ngày sinh:</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Tiền sử dị ứng:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Ngày khám đầu:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Bác sĩ điều trị:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Phụ tá:</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Thời gian hẹn:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Đã lưu </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Hồ sơ bệnh nhân đã được sửa ở nơi khác; đã tải lại</translation>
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
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Vui lòng chọn bệnh nhân trước!</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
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
        <translation>Bệnh nhân mới</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Tuổi</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Tiền sử dị ứng</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Bác sĩ điều trị</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Phụ tá</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Bệnh nhân gắn sao</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Đã có bệnh nhân trùng tên. Vẫn tiếp tục tạo?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Tạo bệnh nhân thất bại</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Đã tạo bệnh nhân</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Tạo hồ sơ bệnh án thất bại</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Đã tạo hồ sơ bệnh án</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Chưa chọn</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Vui lòng chọn giới tính!</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Vui lòng chọn ngày sinh!</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Quản lý bệnh nhân</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Nhập dữ liệu bệnh nhân</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Xuất dữ liệu bệnh nhân</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Chi tiết bệnh nhân</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>Mã bệnh nhân:</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Họ tên:</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Ngày sinh:</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Tiền sử dị ứng:</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Bác sĩ điều trị:</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Phụ tá:</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Ngày khám đầu:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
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
        <translation>Lưu ý</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>Lưu báo cáo hiện tại?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AskDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>CalibrationWidget</name>
    <message>
        <source>结束</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>设备校准</source>
        <translation>Étalonnage du capteur</translation>
    </message>
    <message>
        <source>校准成功</source>
        <translation>Étalonnage réussi</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Démarrer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>连接设备中</source>
        <translation>Connexion à l&apos;appareil</translation>
    </message>
    <message>
        <source>等待曝光</source>
        <translation>En attente d&apos;exposition</translation>
    </message>
    <message>
        <source>数据处理中</source>
        <translation>Traitement des données</translation>
    </message>
    <message>
        <source>校准完成</source>
        <translation>Étalonnage terminé</translation>
    </message>
    <message>
        <source>The detector is not connected</source>
        <translation>Le capteur n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>No need to stop because the detector is not exposing</source>
        <translation>Inutile d&apos;arrêter, le capteur n&apos;est pas en exposition</translation>
    </message>
    <message>
        <source>The detector already exposed and is receiving image data</source>
        <translation>Le capteur a déjà été exposé et reçoit les données d&apos;image</translation>
    </message>
    <message>
        <source>Failed to send STOP_EXPOSURE command</source>
        <translation>Échec de l&apos;envoi de la commande d&apos;arrêt de l&apos;exposition</translation>
    </message>
    <message>
        <source>Failed to turn on detector</source>
        <translation>Échec de la mise sous tension du capteur</translation>
    </message>
    <message>
        <source>Failed to turn off detector</source>
        <translation>Échec de la mise hors tension du capteur</translation>
    </message>
    <message>
        <source>Failed to configure detector</source>
        <translation>Échec de la configuration du capteur</translation>
    </message>
    <message>
        <source>Failed to send EXPOSURE command</source>
        <translation>Échec de l&apos;envoi de la commande d&apos;exposition</translation>
    </message>
    <message>
        <source>Failed to create internal receive image data thread</source>
        <translation>Échec de la création du fil de réception des données d&apos;image</translation>
    </message>
    <message>
        <source>Failed to get detector id</source>
        <translation>Échec de la lecture de l&apos;identifiant du capteur</translation>
    </message>
    <message>
        <source>Unsupported detector type</source>
        <translation>Type de capteur non pris en charge</translation>
    </message>
    <message>
        <source>Image process module is not loaded</source>
        <translation>Le module de traitement d&apos;image n&apos;est pas chargé</translation>
    </message>
    <message>
        <source>Failed to load calibration file</source>
        <translation>Échec du chargement du fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration file does not exist</source>
        <translation>Le fichier d&apos;étalonnage n&apos;existe pas</translation>
    </message>
    <message>
        <source> Failed to set low power mode for the detector</source>
        <translation> Échec du passage du capteur en mode basse consommation</translation>
    </message>
    <message>
        <source>Failed to init detector, reason: Configuration file doesn&apos;t exist</source>
        <translation>Échec de l&apos;initialisation du capteur : fichier de configuration absent</translation>
    </message>
    <message>
        <source>Failed to start device detect thread</source>
        <translation>Échec du démarrage du fil d&apos;exécution de détection de l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Input parameter is NULL</source>
        <translation>Fichier d&apos;étalonnage non créé : paramètre d&apos;entrée nul</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: No raw files or failed to open raw files</source>
        <translation>Fichier d&apos;étalonnage non créé : fichiers bruts absents ou illisibles</translation>
    </message>
    <message>
        <source>Failed to generate calibration file, reason: Algorithm returns error</source>
        <translation>Fichier d&apos;étalonnage non créé : erreur de l&apos;algorithme</translation>
    </message>
    <message>
        <source>校准模式设置失败！</source>
        <translation>Échec du réglage du mode d&apos;étalonnage !</translation>
    </message>
    <message>
        <source>未找到设备！</source>
        <translation>Appareil introuvable !</translation>
    </message>
    <message>
        <source>设备断开！</source>
        <translation>Appareil déconnecté !</translation>
    </message>
    <message>
        <source>其他错误</source>
        <translation>Autre erreur</translation>
    </message>
</context>
<context>
    <name>Color_choosedialog</name>
    <message>
        <source>长度测量</source>
        <translation>Mesure de longueur</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Annotation texte</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Annotation rectangle</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Annotation cercle</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请选择修改颜色的功能</source>
        <translation>Choisissez l&apos;outil dont vous voulez changer la couleur</translation>
    </message>
</context>
<context>
    <name>DeletepatientItem</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>  您确定删除 [</source>
        <translation>  Voulez-vous vraiment supprimer le patient [</translation>
    </message>
    <message>
        <source>] 患者吗？</source>
        <translation>] ?</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>牙位 : </source>
        <translation>Dent : </translation>
    </message>
</context>
<context>
    <name>Dialog_Device</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>校准文件有误，请校准！</source>
        <translation>Le fichier d&apos;étalonnage est invalide, veuillez effectuer un étalonnage !</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Distancesetting</name>
    <message>
        <source>测量长度：</source>
        <translation>Longueur mesurée :</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Étalonnage des longueurs</translation>
    </message>
    <message>
        <source>无校正数据 </source>
        <translation>Aucune donnée d&apos;étalonnage </translation>
    </message>
    <message>
        <source>校正成功 </source>
        <translation>Étalonnage réussi </translation>
    </message>
    <message>
        <source>本图像未测量长度 </source>
        <translation>Longueur non mesurée </translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>诊所</source>
        <translation>Cabinet</translation>
    </message>
    <message>
        <source>诊所号码</source>
        <translation>Téléphone du cabinet</translation>
    </message>
    <message>
        <source>诊所地址</source>
        <translation>Adresse du cabinet</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>诊所：</source>
        <translation>Cabinet :</translation>
    </message>
    <message>
        <source>诊所号码：</source>
        <translation>Téléphone du cabinet :</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Informations du cabinet</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Aucune adresse</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Système d&apos;imagerie Kavrel</translation>
    </message>
    <message>
        <source>更新成功 </source>
        <translation>Mis à jour </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Enregistré </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Échec de la récupération des données</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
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
        <translation>Récupération du mot de passe</translation>
    </message>
    <message>
        <source>您的身份证后四位数是？</source>
        <translation>Quels sont les quatre derniers chiffres de votre pièce d&apos;identité ?</translation>
    </message>
    <message>
        <source>您的手机号后四位数是？</source>
        <translation>Quels sont les quatre derniers chiffres de votre numéro de portable ?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Récupérer le mot de passe</translation>
    </message>
    <message>
        <source>请完整填写答案！</source>
        <translation>Veuillez répondre aux deux questions !</translation>
    </message>
    <message>
        <source>回答错误！</source>
        <translation>Réponse incorrecte !</translation>
    </message>
    <message>
        <source>您的手机号是？</source>
        <translation>Votre numéro de téléphone ?</translation>
    </message>
    <message>
        <source>尝试次数过多，请15分钟后再试！</source>
        <translation>Trop de tentatives. Réessayez dans 15 minutes !</translation>
    </message>
    <message>
        <source>您的新密码是：</source>
        <translation>Votre nouveau mot de passe est :</translation>
    </message>
</context>
<context>
    <name>Hint_Setting</name>
    <message>
        <source>预置文本</source>
        <translation>Textes prédéfinis</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存失败,请重试！</source>
        <translation>Échec de l&apos;enregistrement, veuillez réessayer !</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Texte prédéfini %1</translation>
    </message>
    <message>
        <source>重新读取</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>未能读取预置文本。</source>
        <translation>Lecture des textes prédéfinis impossible.</translation>
    </message>
</context>
<context>
    <name>ImportBackup</name>
    <message>
        <source>导入前被替换的患者数据保存在：%1</source>
        <translation>Les données patients remplacées par l&apos;importation sont conservées dans : %1</translation>
    </message>
</context>
<context>
    <name>ImportJournal</name>
    <message>
        <source>患者数据导入未完成</source>
        <translation>Importation des données patients inachevée</translation>
    </message>
    <message>
        <source>上次患者数据导入被中断。</source>
        <translation>La dernière importation des données patients a été interrompue.</translation>
    </message>
    <message>
        <source>原有数据未能全部恢复。</source>
        <translation>Les données précédentes n&apos;ont pas pu être toutes rétablies.</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Veuillez contacter le support technique. Le programme va se fermer.</translation>
    </message>
    <message>
        <source>上次患者数据导入失败。</source>
        <translation>La dernière importation des données patients a échoué.</translation>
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
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>忘记密码?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>密码错误！</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>用户名不存在，请注册！</source>
        <translation>Cet identifiant n&apos;existe pas, veuillez vous inscrire !</translation>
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
        <translation>N°,,Nom,Téléphone,Date,Supprimer</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestion des patients</translation>
    </message>
    <message>
        <source>   今天</source>
        <translation>   Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>   本周</source>
        <translation>   Cette semaine</translation>
    </message>
    <message>
        <source>   本月</source>
        <translation>   Ce mois-ci</translation>
    </message>
    <message>
        <source>   全部</source>
        <translation>   Tous</translation>
    </message>
    <message>
        <source>   标星患者</source>
        <translation>   Patients favoris</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Enregistré </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>患者数据导入/导出中，请勿操作！</source>
        <translation>Import/export des données patients en cours, veuillez patienter !</translation>
    </message>
    <message>
        <source>未检索到查询信息</source>
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>选择患者数据</source>
        <translation>Choisir les données patients</translation>
    </message>
    <message>
        <source>无患者数据！</source>
        <translation>Aucune donnée patient !</translation>
    </message>
    <message>
        <source>患者数据导出中，请勿操作！</source>
        <translation>Exportation des données patients en cours, n&apos;effectuez aucune opération !</translation>
    </message>
    <message>
        <source>导入数据操作会覆盖原有数据，请谨慎操作！</source>
        <translation>L&apos;importation écrasera les données existantes, procédez avec prudence !</translation>
    </message>
    <message>
        <source>患者数据导入中，请勿操作！</source>
        <translation>Importation des données patients en cours, n&apos;effectuez aucune opération !</translation>
    </message>
    <message>
        <source>患者数据导出成功</source>
        <translation>Données patients exportées</translation>
    </message>
    <message>
        <source>患者数据导出失败，请重试！</source>
        <translation>Échec de l&apos;exportation des données patients, veuillez réessayer !</translation>
    </message>
    <message>
        <source>患者数据导入成功，2秒后重启生效！</source>
        <translation>Données patients importées ; le programme redémarre dans 2 secondes !</translation>
    </message>
    <message>
        <source>患者数据导入失败，请重试！</source>
        <translation>Échec de l&apos;importation des données patients, veuillez réessayer !</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Échec de la récupération des données</translation>
    </message>
    <message>
        <source>导入期间传感器已暂停，请勿曝光。</source>
        <translation>Le capteur est en pause pendant l&apos;importation : n&apos;exposez pas.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>ZIP 压缩包</source>
        <translation>Archive ZIP</translation>
    </message>
    <message>
        <source>患者数据导入失败。</source>
        <translation>L&apos;importation des données patients a échoué.</translation>
    </message>
    <message>
        <source>传感器和数据保存已暂停，请重新启动程序。</source>
        <translation>Le capteur et l&apos;enregistrement des données sont suspendus, veuillez redémarrer le programme.</translation>
    </message>
    <message>
        <source>重新启动</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>患者数据导出失败：磁盘已满</source>
        <translation>Échec de l&apos;exportation des données patients : le disque est plein</translation>
    </message>
    <message>
        <source>患者数据导出失败：文件夹不可写</source>
        <translation>Échec de l&apos;exportation des données patients : le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Dossier du patient modifié ailleurs ; rechargé</translation>
    </message>
    <message>
        <source>患者数据导出失败：该报告文件的名称无法存入压缩包</source>
        <translation>Échec de l&apos;exportation des données patients : le nom de ce fichier de rapport ne peut pas être enregistré dans l&apos;archive</translation>
    </message>
    <message>
        <source>未能读取患者列表。</source>
        <translation>Lecture de la liste des patients impossible.</translation>
    </message>
</context>
<context>
    <name>PatientArchive</name>
    <message>
        <source>文件不是可读取的ZIP压缩包，或已损坏。</source>
        <translation>Le fichier n&apos;est pas une archive ZIP lisible, ou il est endommagé.</translation>
    </message>
    <message>
        <source>压缩包中有指向数据文件夹之外的条目或链接。</source>
        <translation>L&apos;archive contient des entrées ou des liens qui pointent hors du dossier de données.</translation>
    </message>
    <message>
        <source>压缩包中没有患者数据库，不是患者数据备份。</source>
        <translation>L&apos;archive ne contient aucune base de données patients ; ce n&apos;est pas une sauvegarde des données patients.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库已损坏或不完整。</source>
        <translation>La base de données patients de l&apos;archive est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法导入该压缩包。</source>
        <translation>Espace disque libre insuffisant pour importer cette archive.</translation>
    </message>
    <message>
        <source>无法写入患者数据文件夹。</source>
        <translation>Impossible d&apos;écrire dans le dossier des données patients.</translation>
    </message>
    <message>
        <source>之前的患者数据导入尚未了结，请先重新启动程序。</source>
        <translation>L&apos;importation précédente des données patients n&apos;est pas réglée, veuillez d&apos;abord redémarrer le programme.</translation>
    </message>
    <message>
        <source>压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。</source>
        <translation>La base de données patients de l&apos;archive contient des tables, vues ou déclencheurs que ce programme ne crée pas.</translation>
    </message>
</context>
<context>
    <name>Print_view</name>
    <message>
        <source>打印报告</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>新报告</source>
        <translation>Nouveau rapport</translation>
    </message>
    <message>
        <source>增加页面</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>删除页面</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>增加图片框</source>
        <translation>Ajouter un cadre d&apos;image</translation>
    </message>
    <message>
        <source>增加文本框</source>
        <translation>Ajouter un cadre de texte</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>纵向适应</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>横向适应</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>N° patient :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>模板A</source>
        <translation>Modèle A</translation>
    </message>
    <message>
        <source>模板B</source>
        <translation>Modèle B</translation>
    </message>
    <message>
        <source>模板C</source>
        <translation>Modèle C</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>加载报告</source>
        <translation>Charger un rapport</translation>
    </message>
    <message>
        <source> 姓 名：</source>
        <translation> Nom :</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>性 别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source> 年龄：</source>
        <translation> Âge :</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>是否保存当前报告?</source>
        <translation>Enregistrer le rapport actuel ?</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>报告读取失败</source>
        <translation>Impossible de lire le rapport</translation>
    </message>
    <message>
        <source>模板保存失败</source>
        <translation>Échec de l&apos;enregistrement du modèle</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>它是一个文件夹</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>页面或框的数量过多</source>
        <translation>Trop de pages ou de cadres</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>模板文件无法使用，本次使用默认模板</source>
        <translation>Le fichier de modèles est inutilisable ; les modèles intégrés sont utilisés pour l&apos;instant</translation>
    </message>
    <message>
        <source>图片缺失</source>
        <translation>Image manquante</translation>
    </message>
    <message>
        <source>报告中的图片无法显示：</source>
        <translation>Ces images du rapport ne peuvent pas être affichées :</translation>
    </message>
    <message>
        <source>保存失败：一个文本框中的文字超过 %1 个字符</source>
        <translation>Échec de l&apos;enregistrement : une zone de texte contient plus de %1 caractères</translation>
    </message>
    <message>
        <source>保存失败：报告过大，无法再次打开</source>
        <translation>Échec de l&apos;enregistrement : le rapport est trop volumineux pour être rouvert</translation>
    </message>
    <message>
        <source>模板保存失败：磁盘已满</source>
        <translation>Échec de l&apos;enregistrement du modèle : le disque est plein</translation>
    </message>
    <message>
        <source>保存失败：磁盘已满</source>
        <translation>Échec de l&apos;enregistrement : le disque est plein</translation>
    </message>
    <message>
        <source>模板保存失败：文件夹不可写</source>
        <translation>Échec de l&apos;enregistrement du modèle : le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>保存失败：文件夹不可写</source>
        <translation>Échec de l&apos;enregistrement : le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Veuillez d&apos;abord sélectionner un patient !</translation>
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
        <translation>N°,  ,Nom,Téléphone,Date,Supprimer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>一键恢复</source>
        <translation>Rétablir l&apos;original</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>正旋转</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>长度测量</source>
        <translation>Mesure de longueur</translation>
    </message>
    <message>
        <source>角度测量</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>文本标注</source>
        <translation>Annotation texte</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Annotation rectangle</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Annotation cercle</translation>
    </message>
    <message>
        <source>种植体</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>删除图像</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>根管</source>
        <translation>Endodontie</translation>
    </message>
    <message>
        <source>牙周</source>
        <translation>Parodontie</translation>
    </message>
    <message>
        <source>牙冠</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>伽马值</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>去噪</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>患者管理</source>
        <translation>Gestion des patients</translation>
    </message>
    <message>
        <source>新建患者</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>患者编号</source>
        <translation>N° patient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>过敏史</source>
        <translation>Allergies</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Praticien traitant</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Assistante dentaire</translation>
    </message>
    <message>
        <source>初诊日期:</source>
        <translation>Date de première consultation :</translation>
    </message>
    <message>
        <source>传感器未连接</source>
        <translation>Capteur non connecté</translation>
    </message>
    <message>
        <source>恒牙</source>
        <translation>Permanentes</translation>
    </message>
    <message>
        <source>儿牙</source>
        <translation>Temporaires</translation>
    </message>
    <message>
        <source>图像导入</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>图片导入</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>图像导出</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>诊所信息</source>
        <translation>Informations du cabinet</translation>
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
        <translation>Étalonnage du capteur</translation>
    </message>
    <message>
        <source>便捷设置</source>
        <translation>Textes prédéfinis</translation>
    </message>
    <message>
        <source>色彩设置</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>长度校正</source>
        <translation>Étalonnage des longueurs</translation>
    </message>
    <message>
        <source>Velquin</source>
        <translation>Velquin</translation>
    </message>
    <message>
        <source>请先关闭校准窗口！</source>
        <translation>Veuillez d&apos;abord fermer la fenêtre d&apos;étalonnage !</translation>
    </message>
    <message>
        <source>窗口已存在！</source>
        <translation>La fenêtre est déjà ouverte !</translation>
    </message>
    <message>
        <source>请先关闭设备窗口！</source>
        <translation>Veuillez d&apos;abord fermer la fenêtre de l&apos;appareil !</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>无影像!</source>
        <translation>Aucune image !</translation>
    </message>
    <message>
        <source>无地址信息</source>
        <translation>Aucune adresse</translation>
    </message>
    <message>
        <source>Kavrel影像系统</source>
        <translation>Système d&apos;imagerie Kavrel</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Veuillez d&apos;abord sélectionner un patient !</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>无影像！</source>
        <translation>Aucune image !</translation>
    </message>
    <message>
        <source>结果新建失败</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>结果新建成功</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>图片导出成功！</source>
        <translation>Image exportée !</translation>
    </message>
    <message>
        <source>图片导出失败！</source>
        <translation>Échec de l&apos;export de l&apos;image !</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Supprimer cette image ?</translation>
    </message>
    <message>
        <source>传感器已连接,请选择牙位</source>
        <translation>Capteur connecté, veuillez choisir une dent</translation>
    </message>
    <message>
        <source>数据上传中</source>
        <translation>Transfert de l&apos;image</translation>
    </message>
    <message>
        <source>等待曝光.</source>
        <translation>En attente d&apos;exposition.</translation>
    </message>
    <message>
        <source>等待曝光..</source>
        <translation>En attente d&apos;exposition..</translation>
    </message>
    <message>
        <source>等待曝光...</source>
        <translation>En attente d&apos;exposition...</translation>
    </message>
    <message>
        <source>等待曝光....</source>
        <translation>En attente d&apos;exposition....</translation>
    </message>
    <message>
        <source>等待曝光.....</source>
        <translation>En attente d&apos;exposition.....</translation>
    </message>
    <message>
        <source>等待曝光......</source>
        <translation>En attente d&apos;exposition......</translation>
    </message>
    <message>
        <source>无需进行语言切换！</source>
        <translation>Cette langue est déjà utilisée !</translation>
    </message>
    <message>
        <source>语言切换成功，重启软件后生效</source>
        <translation>Langue modifiée. Elle s&apos;appliquera au prochain démarrage du logiciel</translation>
    </message>
    <message>
        <source>语言切换失败！</source>
        <translation>Échec du changement de langue !</translation>
    </message>
    <message>
        <source>无产品说明书！</source>
        <translation>Aucun manuel trouvé !</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>N° :</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>检查日期：</source>
        <translation>Date de l&apos;examen :</translation>
    </message>
    <message>
        <source>生日：</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>影像信息：</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>牙位：</source>
        <translation>Dent :</translation>
    </message>
    <message>
        <source>检查诊断：</source>
        <translation>Diagnostic :</translation>
    </message>
    <message>
        <source>医生电话：</source>
        <translation>Téléphone du praticien :</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>医生姓名：</source>
        <translation>Praticien :</translation>
    </message>
    <message>
        <source>请选择颜色</source>
        <translation>Veuillez choisir une couleur</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>图像未能保存：无法写入图像文件夹</source>
        <translation>Image non enregistrée : impossible d&apos;écrire dans le dossier des images</translation>
    </message>
    <message>
        <source>图像未能保存：磁盘已满</source>
        <translation>Image non enregistrée : le disque est plein</translation>
    </message>
    <message>
        <source>图像未能保存：数据库无法读取</source>
        <translation>Image non enregistrée : la base de données est illisible</translation>
    </message>
    <message>
        <source>图像未能保存：图片已损坏</source>
        <translation>Image non enregistrée : l&apos;image est endommagée</translation>
    </message>
    <message>
        <source>原始图像也未能保存。</source>
        <translation>L&apos;image d&apos;origine n&apos;a pas pu être enregistrée non plus.</translation>
    </message>
    <message>
        <source>原始图像已保存为：%1</source>
        <translation>L&apos;image d&apos;origine a été enregistrée sous : %1</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），最多允许 %3 百万像素</source>
        <translation>Image trop grande (%1 × %2 pixels) ; au maximum %3 mégapixels sont autorisés</translation>
    </message>
    <message>
        <source>图片已损坏</source>
        <translation>L&apos;image est endommagée</translation>
    </message>
    <message>
        <source>曝光超时，请重新曝光</source>
        <translation>Exposition non reçue à temps, exposez à nouveau</translation>
    </message>
    <message>
        <source>曝光失败,请重新曝光</source>
        <translation>Échec de l&apos;exposition, veuillez exposer à nouveau</translation>
    </message>
    <message>
        <source>传感器校正未能写入，图像未经校正保存</source>
        <translation>La correction du capteur n&apos;a pas pu être écrite : l&apos;image a été enregistrée sans correction</translation>
    </message>
    <message>
        <source>未设置软件更新地址</source>
        <translation>Aucune adresse de mise à jour du logiciel n&apos;est définie</translation>
    </message>
    <message>
        <source>软件更新地址无效，只能打开 https 地址</source>
        <translation>L&apos;adresse de mise à jour du logiciel n&apos;est pas valide : seules les adresses https sont ouvertes</translation>
    </message>
    <message>
        <source>该图像的患者已被删除，图像未归档</source>
        <translation>Le patient de cette image a été supprimé : l&apos;image n&apos;a pas été classée</translation>
    </message>
    <message>
        <source>图像已存入拍摄时的患者：%1 (%2)</source>
        <translation>Image enregistrée pour le patient au moment de l&apos;exposition : %1 (%2)</translation>
    </message>
    <message>
        <source>图像未能保存：患者数据导入期间不接收曝光</source>
        <translation>Image non enregistrée : aucune exposition n&apos;est acceptée pendant l&apos;importation des données patients</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>JPEG 图片</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>BMP 图片</source>
        <translation>Image BMP</translation>
    </message>
    <message>
        <source>图像未能保存：数据库为只读</source>
        <translation>Image non enregistrée : la base de données est en lecture seule</translation>
    </message>
    <message>
        <source>图像未能保存：数据库正被其他程序使用</source>
        <translation>Image non enregistrée : la base de données est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>图像未能保存：数据库已损坏</source>
        <translation>Image non enregistrée : la base de données est endommagée</translation>
    </message>
    <message>
        <source>无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：</source>
        <translation>Impossible d&apos;ouvrir le manuel d&apos;utilisation : aucun programme de cet ordinateur n&apos;ouvre les fichiers PDF. Le manuel se trouve ici :</translation>
    </message>
    <message>
        <source>图像未能保存：内存不足</source>
        <translation>Image non enregistrée : mémoire insuffisante</translation>
    </message>
    <message>
        <source>内存不足，操作未完成</source>
        <translation>Mémoire insuffisante : non effectué</translation>
    </message>
    <message>
        <source>内存不足，未校正</source>
        <translation>Mémoire insuffisante : non étalonné</translation>
    </message>
    <message>
        <source>更早的步骤已释放以节省内存</source>
        <translation>Étapes antérieures libérées pour la mémoire</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Dossier du patient modifié ailleurs ; rechargé</translation>
    </message>
    <message>
        <source>图像未能保存：传感器和数据保存已暂停，请重新启动程序</source>
        <translation>Image non enregistrée : le capteur et l&apos;enregistrement des données sont suspendus, veuillez redémarrer le programme</translation>
    </message>
    <message>
        <source>无法确定该图像的患者，图像未归档</source>
        <translation>Le patient de cette image est inconnu : l&apos;image n&apos;a pas été classée</translation>
    </message>
    <message>
        <source>正在读取上一张图像，传感器尚未就绪</source>
        <translation>Lecture de l&apos;image précédente, capteur non prêt</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，您输入的内容已保留</source>
        <translation>Dossier du patient modifié ailleurs ; votre saisie est conservée</translation>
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
        <translation>Inscription</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>请输入相同密码！</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>重置密码问题1：您的身份证后四位数是？</source>
        <translation>Question de sécurité 1 : quels sont les quatre derniers chiffres de votre pièce d&apos;identité ?</translation>
    </message>
    <message>
        <source>重置密码问题2：您的手机号后四位数是？</source>
        <translation>Question de sécurité 2 : quels sont les quatre derniers chiffres de votre numéro de portable ?</translation>
    </message>
    <message>
        <source>注册成功，请重新登录</source>
        <translation>Inscription réussie, veuillez vous connecter</translation>
    </message>
    <message>
        <source>请完善注册信息！</source>
        <translation>Veuillez compléter les informations d&apos;inscription !</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>用户名已存在！</source>
        <translation>Cet identifiant existe déjà !</translation>
    </message>
    <message>
        <source>数据库更新失败，请稍后重试！</source>
        <translation>Échec de la mise à jour de la base de données, veuillez réessayer plus tard !</translation>
    </message>
</context>
<context>
    <name>Report_widget</name>
    <message>
        <source>加载报告</source>
        <translation>Charger un rapport</translation>
    </message>
    <message>
        <source>报告列表</source>
        <translation>Liste des rapports</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>名称,创建日期,更新日期</source>
        <translation>Nom,Date de création,Date de mise à jour</translation>
    </message>
    <message>
        <source>未选择报告！</source>
        <translation>Aucun rapport sélectionné !</translation>
    </message>
</context>
<context>
    <name>StartSequence</name>
    <message>
        <source>有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。</source>
        <translation>Certains anciens dossiers de rapports n&apos;ont pas pu être triés ; leurs rapports ne sont pas affichés pour l&apos;instant. Nouvel essai au prochain démarrage.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>StartSign</name>
    <message>
        <source>正在启动…</source>
        <translation>Démarrage…</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Fichier de base de données endommagé : %1</translation>
    </message>
    <message>
        <source>文件未做任何改动。</source>
        <translation>Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>副本已保存到：%1</source>
        <translation>Une copie a été enregistrée dans : %1</translation>
    </message>
    <message>
        <source>请联系技术支持。程序将退出。</source>
        <translation>Veuillez contacter le support technique. Le programme va se fermer.</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>文件夹错误</source>
        <translation>Erreur de dossier</translation>
    </message>
    <message>
        <source>图像文件夹不存在：%1</source>
        <translation>Le dossier des images est introuvable : %1</translation>
    </message>
    <message>
        <source>工作文件夹不可写：%1</source>
        <translation>Le dossier de travail n&apos;est pas accessible en écriture : %1</translation>
    </message>
    <message>
        <source>数据库文件不存在：%1</source>
        <translation>Le fichier de la base de données est absent : %1</translation>
    </message>
    <message>
        <source>程序将退出。</source>
        <translation>Le programme va se fermer.</translation>
    </message>
    <message>
        <source>磁盘已满，工作文件夹无法写入：%1</source>
        <translation>Le disque est plein, le dossier de travail ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>锁文件的位置被一个文件夹占用：%1</source>
        <translation>Un dossier occupe la place du fichier de verrou : %1</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>磁盘已满，数据库无法写入：%1</source>
        <translation>Le disque est plein, la base de données ne peut pas être écrite : %1</translation>
    </message>
    <message>
        <source>数据库为只读：%1</source>
        <translation>La base de données est en lecture seule : %1</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>La base de données est utilisée par un autre programme : %1</translation>
    </message>
    <message>
        <source>请关闭该程序后重新启动。</source>
        <translation>Fermez ce programme et redémarrez.</translation>
    </message>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation>Fichier de base de données endommagé : %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>Le dossier n&apos;est pas accessible en écriture : %1</translation>
    </message>
    <message>
        <source>数据库无法读取：%1</source>
        <translation>La base de données ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>数据库为只读</source>
        <translation>La base de données est en lecture seule</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用</source>
        <translation>La base de données est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>数据库已损坏</source>
        <translation>La base de données est endommagée</translation>
    </message>
    <message>
        <source>数据库无法读取</source>
        <translation>La base de données est illisible</translation>
    </message>
    <message>
        <source>未能保存：%1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>未能删除：%1</source>
        <translation>Non supprimé : %1</translation>
    </message>
    <message>
        <source>未能读取：%1</source>
        <translation>Lecture impossible : %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>无法写入该文件夹</source>
        <translation>Impossible d’écrire dans ce dossier</translation>
    </message>
    <message>
        <source>该记录已不存在</source>
        <translation>L&apos;enregistrement n&apos;existe plus</translation>
    </message>
    <message>
        <source>数据库未保留写入的内容</source>
        <translation>La base de données n&apos;a pas conservé ce qui a été écrit</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>请输入标注内容</source>
        <translation>Veuillez saisir le texte de l&apos;annotation</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>文字标注</source>
        <translation>Annotation texte</translation>
    </message>
</context>
<context>
    <name>UnreadNote</name>
    <message>
        <source>重新读取</source>
        <translation>Relire</translation>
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
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>deviceconfig</name>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>传感器型号：</source>
        <translation>Modèle de capteur :</translation>
    </message>
    <message>
        <source>触发模式：</source>
        <translation>Mode de déclenchement :</translation>
    </message>
    <message>
        <source>触发剂量：</source>
        <translation>Dose de déclenchement :</translation>
    </message>
    <message>
        <source>文件不存在，请重试！ </source>
        <translation>Le fichier n&apos;existe pas, veuillez réessayer ! </translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Enregistré </translation>
    </message>
    <message>
        <source>导入校准文件</source>
        <translation>Importer les fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>选择校准文件</source>
        <translation>Sélectionner les fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>文件导入失败!</source>
        <translation>Échec de l&apos;importation du fichier !</translation>
    </message>
    <message>
        <source>文件导入成功，请保存设置！</source>
        <translation>Fichiers importés, veuillez enregistrer les paramètres !</translation>
    </message>
    <message>
        <source>校准文件</source>
        <translation>Fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>正在导入 %1%</source>
        <translation>Importation %1%</translation>
    </message>
    <message>
        <source>文件过大，不是校准文件！</source>
        <translation>Fichier trop volumineux pour un fichier d&apos;étalonnage !</translation>
    </message>
    <message>
        <source>校准文件已损坏，未导入！</source>
        <translation>Le fichier d&apos;étalonnage est endommagé et n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件首行结尾多了字符，未导入！</source>
        <translation>La première ligne du fichier d&apos;étalonnage se termine par des caractères en trop ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件的增益全为零，未导入！</source>
        <translation>Les gains du fichier d&apos;étalonnage sont tous nuls ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件的增益少于首行所写的数目，未导入！</source>
        <translation>Le fichier d&apos;étalonnage contient moins de gains que n&apos;en annonce sa première ligne ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件的增益之后还有多余的数据，未导入！</source>
        <translation>Le fichier d&apos;étalonnage contient des données en trop après ses gains ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件有不是数值的增益，未导入！</source>
        <translation>Le fichier d&apos;étalonnage contient des gains qui ne sont pas des nombres ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>校准文件有超出 %1 至 %2 的增益，未导入！</source>
        <translation>Le fichier d&apos;étalonnage contient des gains hors de l&apos;intervalle %1 à %2 ; il n&apos;a pas été importé !</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Enregistrement…</translation>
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
        <translation>Veuillez saisir le nom :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>输入信息为空！</source>
        <translation>Aucune donnée saisie !</translation>
    </message>
    <message>
        <source>信息变更</source>
        <translation>Modifier les informations</translation>
    </message>
    <message>
        <source>请输入主治医师姓名：</source>
        <translation>Veuillez saisir le nom du praticien traitant :</translation>
    </message>
    <message>
        <source>请输入护士姓名：</source>
        <translation>Veuillez saisir le nom de l&apos;assistante dentaire :</translation>
    </message>
    <message>
        <source>请输入诊所名：</source>
        <translation>Veuillez saisir le nom du cabinet :</translation>
    </message>
    <message>
        <source>请输入诊所号码：</source>
        <translation>Veuillez saisir le téléphone du cabinet :</translation>
    </message>
    <message>
        <source>请输入诊所地址:</source>
        <translation>Veuillez saisir l&apos;adresse du cabinet :</translation>
    </message>
</context>
<context>
    <name>editpatient</name>
    <message>
        <source>编辑患者</source>
        <translation>Modifier le patient</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Fiche patient</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Allergies :</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Date de première consultation :</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Praticien traitant :</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Assistante dentaire :</translation>
    </message>
    <message>
        <source>预约时间：</source>
        <translation>Heure du rendez-vous :</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>保存成功 </source>
        <translation>Enregistré </translation>
    </message>
    <message>
        <source>更新成功</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>患者资料已在别处更改，已重新载入</source>
        <translation>Dossier du patient modifié ailleurs ; rechargé</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>请先选择患者！</source>
        <translation>Veuillez d&apos;abord sélectionner un patient !</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>过 敏 史</source>
        <translation>Allergies</translation>
    </message>
    <message>
        <source>主治医师</source>
        <translation>Praticien traitant</translation>
    </message>
    <message>
        <source>护士</source>
        <translation>Assistante dentaire</translation>
    </message>
    <message>
        <source>标星患者</source>
        <translation>Patients favoris</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>已存在同名患者，是否继续创建？</source>
        <translation>Un patient portant le même nom existe déjà. Le créer quand même ?</translation>
    </message>
    <message>
        <source>新建患者失败</source>
        <translation>Échec de la création du patient</translation>
    </message>
    <message>
        <source>成功新建患者</source>
        <translation>Patient créé</translation>
    </message>
    <message>
        <source>病历创建失败</source>
        <translation>Échec de la création du dossier médical</translation>
    </message>
    <message>
        <source>病历创建成功</source>
        <translation>Dossier médical créé</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Non choisi</translation>
    </message>
    <message>
        <source>请选择性别！</source>
        <translation>Choisissez le sexe !</translation>
    </message>
    <message>
        <source>请选择出生日期！</source>
        <translation>Choisissez la date de naissance !</translation>
    </message>
</context>
<context>
    <name>patient</name>
    <message>
        <source>患者管理</source>
        <translation>Gestion des patients</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>导入患者数据</source>
        <translation>Importer les données patients</translation>
    </message>
    <message>
        <source>导出患者数据</source>
        <translation>Exporter les données patients</translation>
    </message>
    <message>
        <source>患者详情</source>
        <translation>Fiche patient</translation>
    </message>
    <message>
        <source>患者编号：</source>
        <translation>N° patient :</translation>
    </message>
    <message>
        <source>姓    名：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>性    别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>电    话：</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>过 敏 史：</source>
        <translation>Allergies :</translation>
    </message>
    <message>
        <source>主治医师：</source>
        <translation>Praticien traitant :</translation>
    </message>
    <message>
        <source>护    士：</source>
        <translation>Assistante dentaire :</translation>
    </message>
    <message>
        <source>初诊日期：</source>
        <translation>Date de première consultation :</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>是否保存当前报告？</source>
        <translation>Enregistrer le rapport actuel ?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
